#pragma once
// The message box behind qnk::ShowNotice, installed before main() in every binary that links
// qnk_platform_widgets. Nothing calls into this object, so the library's link options name this
// symbol to make the linker take it from the archive (platform/widgets/CMakeLists.txt).
extern "C" const int qnk_notice_box_anchor;
