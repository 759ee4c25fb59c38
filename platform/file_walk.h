#pragma once
// The walk a write takes to its file: one name at a time from the root, each name opened in the
// folder opened just before it and checked on what was opened. The folder the file is then made
// in is the very one that was checked, whatever is renamed or swapped on the way meanwhile.
#include <QString>

#include <functional>
#include <string>

#include "platform/file_descriptor.h"
#include "platform/file_writer.h"

namespace qnk {

struct WriteFolder {
    FileWriteStatus status = FileWriteStatus::Ok;
    FileDescriptor folder{-1};  // when Ok: the folder the file lies in or is made in (O_PATH)
    std::string name;           // the file's name in it
    std::string path;           // the whole path, no link in it
};

// Where a write to path lands, every link on the way followed as the writer's rule allows.
WriteFolder WalkToWriteFolder(const QString& path);

// The status of a failed call's errno.
FileWriteStatus FileWriteStatusOfErrno(int error);

// Calls visit with each name the folder holds (not "." or ".."); nothing when it cannot be read.
void ForEachNameIn(int folder, const std::function<void(const char* name)>& visit);

}  // namespace qnk
