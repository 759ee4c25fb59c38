#pragma once
// The toolbar's hot and disabled looks, and the buttons' disabled look, derived from the
// normal image so that the three states never drift apart.
#include <QImage>

// A little brighter and more saturated: the button under the mouse.
QImage MakeHot(const QImage& normal);
// Grey, lighter, same alpha: still readable on a light or a dark face.
QImage MakeDisabled(const QImage& normal);
