// A box that shows a picture at its centre. Screen readers meet it as an
// image named for what it shows, also while its picture waits to be shown
// (as it does on a page behind the front one).
#pragma once

#include <QLabel>

class PictureBox : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};
