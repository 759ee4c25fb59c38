#pragma once
// The camera direct print page's items ("CAMERA_DIRECT_PRINT_DLG"). The tray-1 paper size list
// is filled by the page for the media type checked; the tray-3 paper size is shown but never
// stored, so it has no row here.
#include "pages/binding/page_binding.h"

inline constexpr const char* kCameraPrintSection = "CAMERA_DIRECT_PRINT_DLG";
inline constexpr const char* kCameraTray1PaperSizeItem = "CAMERA_TRAY1_PAPER_SIZE";
inline constexpr const char* kCameraTray2PaperSizeItem = "CAMERA_TRAY2_PAPER_SIZE";
inline constexpr const char* kCameraTray3PaperSizeItem = "CAMERA_TRAY3_PAPER_SIZE";

// The seven stored items, in the order they are stored.
const qnk::BindingTable& CameraPrintBindings();
// The tray-1 media type row (the page works out the media class from it).
const qnk::Binding& CameraTray1MediaBinding();
