/*
 * Answers Qt's requests for accessible interfaces for the main window, its banner label and its
 * port box, and leaves other objects to the remaining factories. Installing registers
 * form1Accessible, which Qt calls with a class name and an object; the factory picks an interface
 * by class, object name and parent. The interfaces keep no copy of text, cursor or selection but
 * read and change the live widget at each call. A control must therefore have its name and parent
 * before its interface is asked for; one made too early is dropped by renewAccessible so that the
 * next request reaches the factory again.
 */
#include "form1_accessible.h"

#include "form1.h"
#include "link/serial_port.h"
#include "port_status_text.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace tessadrive {

namespace {

// A label that says it is a heading.
class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override {
        // An accessible name set on the label wins; only without one does the visible text serve
        // as the name.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// The port box: an editable text whose name comes from its label (the buddy) and whose
// description is asked of the serial component each time, so it is never stale and costs
// nothing until a screen reader asks.
class PortBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    PortBoxAccessible(QLineEdit* box, const SerialPort* port)
        : QAccessibleWidget(box, QAccessible::EditableText)
        , port_(port) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->text();
        // Without a port, or once it has been destroyed, the description falls through to the
        // widget's own.
        if (kind == QAccessible::Description && port_)
            return port_status::portStatusText(*port_);
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value)
            box()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The two flags are opposites and are read at each call, so a box switched to read-only is
        // reported as such at once.
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller casts the void pointer straight back to the interface type, so it must
        // already point at that base; with several bases, a plain `this` could address the wrong
        // one.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text, its cursor and its selection, as the box has them.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, so only index 0 can name one; otherwise both ends
        // stay 0.
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    // The interface gives an end that is not included, the box wants a length: 2 to 5 becomes
    // start 2, length 3.
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString text = box()->text();
        // The offset just after the last character is a valid cursor position but has no
        // character, so it gets an empty rectangle too.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect inside = box()->contentsRect() - box()->textMargins();
        const int left = inside.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, inside.top(), metrics.horizontalAdvance(text.at(offset)),
                          inside.height());
        // Accessibility clients work in screen coordinates, while the rectangle so far is relative
        // to the box.
        return local.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // A line edit scrolls to keep its cursor in view, so moving the cursor to the end of the range
    // does the scrolling.
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }
    // The whole text is reported as one run without attributes, whatever offset is asked about.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting come through here as well, with an empty text or an empty range. The
    // end is not included: in "14", replacing 1 to 2 by "2" gives "12".
    void replaceText(int start, int end, const QString& text) override {
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // Becomes null by itself when the port is destroyed, since an interface may outlive it.
    QPointer<const SerialPort> port_;
};

// The name alone is not enough: the object must also sit directly in a Form1, so a control of the
// same name in another window keeps Qt's own interface.
bool isControlOf(const QObject* object, const char* name) {
    return object->objectName() == QLatin1String(name) &&
           qobject_cast<const Form1*>(object->parent()) != nullptr;
}

// Qt asks the newest factory first, for each class from the object's own up to QObject.
QAccessibleInterface* form1Accessible(const QString& className, QObject* object) {
    if (className == QLatin1String(Form1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("QLabel") && isControlOf(object, "Label2"))
        return new HeadingAccessible(static_cast<QLabel*>(object));
    // findChild gives null when the form holds no port, which the box's description allows for.
    if (className == QLatin1String("QLineEdit") && isControlOf(object, "Text1"))
        return new PortBoxAccessible(static_cast<QLineEdit*>(object),
                                     object->parent()->findChild<SerialPort*>());
    // Null tells Qt to go on with the next factory or base class.
    return nullptr;
}

} // namespace

void installForm1Accessibility() {
    // The initializer of a local static runs once, so later calls do not register the factory
    // again.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(form1Accessible);
        return true;
    }();
}

void renewAccessible(QObject* control) {
    // Qt makes a control's interface as soon as the control announces its text, while it is
    // being built and before it has its name; asked again, the factory above answers.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    // The query returns the cached interface or makes one; deleting it by its id also clears the
    // cache entry, without which the old one would keep being returned.
    if (made)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace tessadrive
