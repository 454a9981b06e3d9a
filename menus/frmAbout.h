// The about box.
#pragma once

#include <QDialog>

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

private:
    void addIcon();
    void addCaptions();
    void addButton();
    void addLinks();
    void addRule();
};

// Shows the about box modally, without an owner window, on the screen of the
// window it is opened from (`opener`); returns when it closes.
void ShowAboutBox(const QWidget* opener = nullptr);
