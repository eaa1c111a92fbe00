/*
 * Builds the about box around a picture painted in code, so no image file has to be found at run
 * time. ShowAboutDialog creates the dialog on the stack, centres it and blocks until it is closed.
 * The constructor draws the picture through AboutPicture and puts ProgramVersion into the text.
 */
#include "about_dialog.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_style.h"
#include "dialogs.h"

#ifndef ROZ_VERSION
// Used when the build defines no version. A definition from the build must be a string literal
// too, because QStringLiteral accepts nothing else.
#define ROZ_VERSION "0.1.0"
#endif

namespace roz {

QString ProgramVersion() {
    return QStringLiteral(ROZ_VERSION);
}

// Needs a running QGuiApplication, as QPixmap does. The coordinates are fixed for 200 by 64
// pixels, so a new size means new positions throughout.
QPixmap AboutPicture() {
    QPixmap pixmap(200, 64);
    pixmap.fill(QColor(250, 250, 245));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A small population pyramid: males to the left, females to the right.
    const int bars[8] = {30, 29, 28, 26, 23, 18, 12, 6};
    const int centre = 36, barHeight = 6, bottom = 58;
    // Bars stack upwards from the bottom edge: bar 0 starts at y = 58 - 6 = 52 and bar 7 at 58 -
    // 48 = 10. Filling 5 of the 6 pixels leaves a gap between bars. The right bar is i % 3
    // shorter, so bar 2 is 28 pixels wide on the left and 26 on the right, and it starts one pixel
    // on to leave the axis column free.
    for (int i = 0; i < 8; ++i) {
        const int y = bottom - (i + 1) * barHeight;
        painter.fillRect(centre - bars[i], y, bars[i], barHeight - 1, QColor(46, 109, 182));
        painter.fillRect(centre + 1, y, bars[i] - (i % 3), barHeight - 1, QColor(219, 73, 73));
    }
    painter.setPen(QColor(60, 60, 60));
    painter.drawLine(centre, 8, centre, bottom);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Sizes in pixels, not points, keep the text within its fixed rectangles whatever the screen's
    // resolution.
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(30, 50, 90));
    painter.drawText(QRect(74, 4, 122, 38), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ROZ"));
    font.setPixelSize(11);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(74, 40, 124, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Population Module"));
    painter.setPen(QColor(120, 120, 120));
    // A one-pixel outline reaches one pixel beyond the given width and height, so 199 and 63 frame
    // the full 200 by 64 picture.
    painter.drawRect(0, 0, 199, 63);
    return pixmap;
}

AboutDialog::AboutDialog(QWidget* parent, const QColor& background) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Information"));
    // The palette alone may not show, so the fill is switched on with it; an invalid colour skips
    // both.
    if (background.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, background);
        setPalette(p);
        setAutoFillBackground(true);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    auto* picture = new QPushButton(this);
    picture->setObjectName(QStringLiteral("ZZAboutPicture"));
    QIcon icon;
    const QPixmap pixmap = AboutPicture();
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Disabled);  // shown in colour although the button is disabled
    picture->setIcon(icon);
    picture->setIconSize(pixmap.size());
    // The extra 12 pixels leave room for the button's frame around the icon, making it 212 by 76.
    picture->setFixedSize(pixmap.width() + 12, pixmap.height() + 12);
    picture->setEnabled(false);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignHCenter);
    label1_->setFont(SansSerifFont(9));
    label1_->setText(QStringLiteral("ROZ Population Module\n"
                                    "Version %1\n\n"
                                    "Multistate population projections:\n"
                                    "cohort-component projection by region, sex and age,\n"
                                    "animated population pyramids, total population graphs\n"
                                    "and editing of the demographic parameters.\n\n"
                                    "Developed by the ROZ Population Module team\n"
                                    "as free software for the Linux desktop.")
                         .arg(ProgramVersion()));
    layout->addWidget(label1_);
    aboutOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    aboutOk_->setObjectName(QStringLiteral("AboutOk"));
    aboutOk_->setDefault(true);
    layout->addWidget(aboutOk_, 0, Qt::AlignHCenter);
    connect(aboutOk_, &QPushButton::clicked, this, &QDialog::accept);
    MakeFixedDialog(this);
}

void ShowAboutDialog(QWidget* parent, const QColor& background) {
    AboutDialog box(parent, background);
    CentreWindow(&box);
    box.exec();
}

}  // namespace roz
