#pragma once

#include <QByteArray>
#include <QList>
#include <QImage>

// A Windows icon file (.ico) holding each image as PNG, the form Windows has read since Vista.
// Images must be square, 1 to 256 pixels; an empty array means one was not.
QByteArray WindowsIconFile(const QList<QImage>& images);
