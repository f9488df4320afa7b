#include "app/editor_look.h"

#include "common/accessible_number.h"
#include "common/modal_dialogs.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QProxyStyle>
#include <QStyleOption>

#include <optional>

namespace {

constexpr int kLargestTitleBarIcon = 128;

// The pictures drawn for title bars and task lists, one for each size.
QIcon DecodedSmallIcons()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, kLargestTitleBarIcon})
        icon.addFile(QStringLiteral(":/pictures/app_icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon DecodedLargeIcon()
{
    return QIcon(QStringLiteral(":/pictures/app_icon.png"));
}

// The application icon. Its pictures are decoded when first drawn, as
// nothing on the way to the first frame needs them. The window system is
// offered the small pictures only: with the 256-pixel one, which is drawn
// for those that ask for that size, the window's icon property would be
// four times as large and cost some 7 ms before the first frame under X.
class ApplicationIconEngine final : public QIconEngine {
public:
    QIconEngine *clone() const override { return new ApplicationIconEngine(*this); }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        iconFor(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).pixmap(size, 1.0, mode, state);
    }
    // size counts device pixels; the icon multiplies its logical size by scale.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return iconFor(size).pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Decoded(small, DecodedSmallIcons).availableSizes(mode, state);
    }

private:
    const QIcon &iconFor(const QSize &size)
    {
        if (size.width() > kLargestTitleBarIcon || size.height() > kLargestTitleBarIcon)
            return Decoded(large, DecodedLargeIcon);
        return Decoded(small, DecodedSmallIcons);
    }

    static const QIcon &Decoded(std::optional<QIcon> &icon, QIcon (*decode)())
    {
        if (!icon)
            icon = decode();
        return *icon;
    }

    std::optional<QIcon> small;
    std::optional<QIcon> large;
};

// Fusion, with two ways of the platform the layouts come from: a pick-only
// list opens below its box, not as a menu over it that grows with its
// entries up to the height of the screen; and a button with the keyboard's
// focus shows a focus frame. Fusion marks focus with the outline it gives a
// default button too, so the default button looked the same with the focus
// as without.
class EditorStyle final : public QProxyStyle {
public:
    EditorStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void SetUpEditorApplication()
{
    // The name, not the display name: Qt would append a display name to
    // every window caption.
    QApplication::setApplicationName(kApplicationTitle);
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vellgard.UnitEditor"));
    // The pictures are compiled into a static library, which registers
    // nothing by itself.
    Q_INIT_RESOURCE(resources);
    QApplication::setWindowIcon(ApplicationIcon());
    QApplication::setStyle(new EditorStyle);
    // The layouts are measured in pixels, so the font is too.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    SpeakNumbersAsSpinBoxes();
}

QIcon ApplicationIcon()
{
    return QIcon(new ApplicationIconEngine);
}
