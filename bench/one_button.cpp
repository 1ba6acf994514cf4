// The reference for start-up time and memory: the smallest Qt Widgets program with one button.
#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QPushButton button(QStringLiteral("Button"));
    button.show();
    return QApplication::exec();
}
