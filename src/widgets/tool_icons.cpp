/*
 * Supplies icons from the desktop's icon theme when one is set, and otherwise from pictures
 * bundled with Qt or painted here. DesktopIconThemeChosen makes that choice for ToolIcon,
 * PrinterIcon and GraphSettingsIcon, while WindowIcon is always painted. ToolIcon tries
 * BundledIcon next and takes a null icon as the sign to ask the style. The painted icons start
 * from Blank and use fixed coordinates, so the order of drawing decides what covers what. QPixmap
 * needs the GUI application to exist before any of them is called.
 */
#include "tool_icons.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace roz {

namespace {

// The drawings below use coordinates written for a 32-pixel square; changing this size alone would
// not scale them.
constexpr int kSize = 32;

QPixmap Blank() {
    QPixmap p(kSize, kSize);
    // A new pixmap's contents are undefined until filled, and the transparent ground lets the
    // toolbar show through.
    p.fill(Qt::transparent);
    return p;
}

// Qt's bundled pictures of the common style, at the sizes it has of each
// (16, 32 and for some 128 pixels), as the style's fallback has them.
const char* BundledPicture(QStyle::StandardPixmap picture) {
    // A picture missing from this table gives nullptr, hence a null icon, and ToolIcon then uses
    // the style's own.
    static constexpr std::pair<QStyle::StandardPixmap, const char*> kPictures[] = {
        {QStyle::SP_DialogOpenButton, "standardbutton-open"},
        {QStyle::SP_DialogSaveButton, "standardbutton-save"},
        {QStyle::SP_MediaSkipForward, "media-skip-forward"},
        {QStyle::SP_MediaPlay, "media-play"},
        {QStyle::SP_MediaSkipBackward, "media-skip-backward"},
        {QStyle::SP_MediaStop, "media-stop"}};
    for (const auto& [kind, name] : kPictures)
        if (kind == picture)
            return name;
    return nullptr;
}

QIcon BundledIcon(QStyle::StandardPixmap picture) {
    const char* name = BundledPicture(picture);
    if (name == nullptr)
        return {};
    QIcon icon;
    for (const char* size : {"-16.png", "-32.png", "-128.png"}) {
        const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/") +
                             QLatin1String(name) + QLatin1String(size);
        // Sizes that Qt lacks are skipped, so an icon with no file at all stays null, which
        // ToolIcon tests for.
        if (QFile::exists(file))
            icon.addFile(file);
    }
    return icon;
}

}  // namespace

bool DesktopIconThemeChosen() {
    const QString theme = QIcon::themeName();
    // "hicolor" is the common fallback theme, not a desktop's choice, so it counts as no theme.
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

// style must not be null: it supplies the picture when the theme lacks the name or no bundled one
// is found.
QIcon ToolIcon(const QStyle* style, const char* themeName, QStyle::StandardPixmap fallback) {
    if (DesktopIconThemeChosen())
        return QIcon::fromTheme(QLatin1String(themeName), style->standardIcon(fallback));
    QIcon bundled = BundledIcon(fallback);
    return bundled.isNull() ? style->standardIcon(fallback) : bundled;
}

QIcon PrinterIcon() {
    // A chosen theme may still lack this icon; the drawing below then takes its place.
    if (DesktopIconThemeChosen() && QIcon::hasThemeIcon(QStringLiteral("document-print")))
        return QIcon::fromTheme(QStringLiteral("document-print"));
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));  // paper in
    p.setBrush(QColor(150, 150, 155));
    // Drawn after the upper sheet (y 3 to 13), the body from y 11 hides its lower end, so the
    // paper seems to go in. The lower sheet is drawn later and lies over the body.
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 19, 16, 10));  // paper out
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 200, 80));
    p.drawEllipse(QRectF(24, 14, 3, 3));
    return QIcon(pixmap);
}

QIcon GraphSettingsIcon() {
    if (DesktopIconThemeChosen() && QIcon::hasThemeIcon(QStringLiteral("document-properties")))
        return QIcon::fromTheme(QStringLiteral("document-properties"));
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 4, 24, 24));
    // Three bars of a chart…
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 120, 210));
    // The bars stand on one base line at y 25: 16 + 9, 11 + 14 and 19 + 6.
    p.drawRect(QRectF(7, 16, 4, 9));
    p.setBrush(QColor(220, 90, 70));
    p.drawRect(QRectF(13, 11, 4, 14));
    p.setBrush(QColor(80, 170, 90));
    p.drawRect(QRectF(19, 19, 4, 6));
    // …and a pencil across it.
    p.setPen(QPen(QColor(200, 150, 30), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(14, 24), QPointF(28, 8));
    p.setPen(QPen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::FlatCap));
    // The dark tip ends at (14, 24), exactly where the pencil's shaft begins.
    p.drawLine(QPointF(12.5, 26), QPointF(14, 24));
    return QIcon(pixmap);
}

QIcon WindowIcon() {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    // Half-widths of the bars from the bottom up; the loop's 7 must match their number.
    const int widths[] = {13, 12, 11, 9, 7, 5, 3};
    for (int i = 0; i < 7; ++i) {
        // Bars 3 pixels high at a step of 4 leave gaps of 1, from y 27 for the lowest to y 3 for
        // the top. The widest pair spans x 3 to 29, meeting at the middle, 16.
        const int y = 27 - 4 * i;
        p.fillRect(16 - widths[i], y, widths[i], 3, QColor(40, 90, 200));
        p.fillRect(16, y, widths[i], 3, QColor(210, 60, 50));
    }
    return QIcon(pixmap);
}

}  // namespace roz
