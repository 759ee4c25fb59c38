#pragma once
// Scaling a window by the factor of the UI text table: the window's size and every direct child's
// position and size are multiplied by the number under the window's scale key.
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

inline constexpr const char* kMainScaleKey = "STR_RATIO_DLG_MAIN";
// "STR_RATIO_TREE_" + the tree node's name (a page), "STR_RATIO_DLG_" + the dialog's name.
QString TreePageScaleKey(const QString& nodeName);
QString DialogScaleKey(const QString& dialogName);

namespace qnk {

// The factor a scale text stands for: its leading decimal number (atof rules); 1.0 when that is 0
// or no number. A negative factor would turn every window inside out, so it also gives 1.0.
double ScaleFactorFromText(const QString& text);
// v x factor truncated toward zero, held within the widget size limit (a huge factor in the table
// must not overflow int).
int ScaleCoordinate(int v, double factor);
QRect ScaleRect(const QRect& rect, double factor);
QSize ScaleSize(const QSize& size, double factor);

// The scaling walk: window's size, then each direct child (grandchildren are skipped, their parent
// scales them if it wants), position in the window's client coordinates and size, Z order kept.
void ScaleWindowAndChildren(QWidget* window, double factor);

}  // namespace qnk

// The factor under key; a missing key shows the text table's missing-text message and gives 1.0.
double ReadScaleFactor(const QString& key);
// ReadScaleFactor then ScaleWindowAndChildren; returns the factor (the window's m_dRatio).
double ScaleByTextTable(QWidget* window, const QString& key);
// One child of the walk (ScaleChildWindowProc): returns true to go on.
bool ScaleChildWindowProc(QWidget* child, double factor);
