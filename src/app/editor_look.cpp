#include "app/editor_look.h"

#include "common/modal_dialogs.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QStyleFactory>

#include <optional>

namespace {

// An icon whose pictures are decoded when one is first asked for: nothing
// on the way to the first frame needs them, and a window system that shows
// no icons never does.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(QIcon (*build)()) : build(build) {}

    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // size counts device pixels; the icon multiplies its logical size by scale.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

private:
    const QIcon &icon()
    {
        if (!built)
            built = build();
        return *built;
    }

    QIcon (*build)();
    std::optional<QIcon> built;
};

// One picture for each size, drawn for it.
QIcon DecodedApplicationIcon()
{
    QIcon icon(QStringLiteral(":/pictures/app_icon.png"));
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/pictures/app_icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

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
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The layouts are measured in pixels, so the font is too.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

QIcon ApplicationIcon()
{
    return QIcon(new DeferredIconEngine(DecodedApplicationIcon));
}
