// The floor Quillora is held to: plain Qt windows of the same sizes, doing
// nothing but being made and shown, in a program that loads the same Qt
// libraries. An input window with a line edit and a button; its button opens
// a plain window the size of the result window and closes the input window;
// that window's two commands open a plain modal dialog the size of the report
// window, or go back to a fresh input window. The commands carry the names the
// benchmark's probe presses.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "same_libraries.h"

namespace {

// Client sizes of Quillora's windows in pixels at 96 dots per inch.
constexpr QSize kInputSize(395, 411);
constexpr QSize kResultSize(780, 510);
constexpr QSize kReportSize(515, 520);

void showInputWindow();

void showResultWindow()
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(kResultSize);
    auto* save = new QAction(window);
    save->setObjectName(QStringLiteral("cmdSave"));
    QObject::connect(save, &QAction::triggered, window, [window] {
        QDialog report(window);
        report.setFixedSize(kReportSize);
        report.exec();
    });
    auto* back = new QAction(window);
    back->setObjectName(QStringLiteral("cmdBack"));
    QObject::connect(back, &QAction::triggered, window, [window] {
        showInputWindow();
        window->close();
    });
    window->addActions({save, back});
    window->show();
}

void showInputWindow()
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(kInputSize);
    auto* name = new QLineEdit(window);
    name->setObjectName(QStringLiteral("txtName"));
    name->setGeometry(120, 160, 230, 20);
    auto* calculate = new QPushButton(QStringLiteral("Calculate"), window);
    calculate->setObjectName(QStringLiteral("cmdCalculate"));
    calculate->setGeometry(5, 300, 385, 30);
    QObject::connect(calculate, &QPushButton::clicked, window, [window] {
        showResultWindow();
        window->close();
    });
    window->show();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    touchQuilloraLibraries();
    showInputWindow();
    return app.exec();
}
