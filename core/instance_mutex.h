#pragma once
// The single-instance lock of a variant, held from start-up until the main dialog has ended.
#include <QString>

#include "platform/single_instance.h"

using InstanceMutex = qnk::SingleInstanceLock;

// True when another process holds the lock of this name.
bool InstanceMutexExists(const QString& name);
// Takes the lock of this name into mutex; false when another process holds it or it cannot be
// made (mutex.errorString() then says why; empty when another process holds it).
bool CreateInstanceMutex(const QString& name, InstanceMutex& mutex);
// Releases a held lock; nothing when none is held.
void ReleaseInstanceMutex(InstanceMutex& mutex);
