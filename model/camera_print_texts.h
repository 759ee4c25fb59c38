#pragma once
// The text table, the choice tables and the paper sizes by media class of the camera direct
// print page.
#include "model/dialog_rows.h"

// Rows {variant mask, control, key}, also the page's Tab order. A row is shown when its mask
// shares a bit with the variant mask and it is no tray-3 row (the tray-3 group is never shown).
extern const DlgTextItem g_CameraPrintTextItems[];
// The rows of the tray-3 group.
bool IsCameraPrintTray3Row(int ctrlId);

extern const ComboValueItem g_CameraImageQualityChoices[];
extern const ComboValueItem g_CameraNupLayoutChoices[];
extern const ComboValueItem g_CameraTray2PaperSizeChoices[];
extern const ComboValueItem g_CameraTray3PaperSizeChoices[];

// The tray-1 paper sizes: a row is offered for every media class ("ALL_MEDIA") or for its own.
struct CameraPaperSizeItem {
    const char* mediaClass;
    const char* key;
    int code;
};
// Ended by a row with an empty media class.
extern const CameraPaperSizeItem g_CameraPaperSizeTable[];

inline constexpr const char* kCameraMediaAll = "ALL_MEDIA";
inline constexpr const char* kCameraMediaGlossy = "GLOSSY";
inline constexpr const char* kCameraMediaPostcard = "POSTCARD";
inline constexpr const char* kCameraMediaOther = "OTHER_MEDIA";
