/*
 * Draws the program's pictures in code, with no image files. ImageList1 maps a 1-based index to a
 * 32-pixel tile, ProgramIcon builds the window icon from SVG text compiled into the program, and
 * ReceiverPicture paints a larger picture of the receiver. PictureOkCancelRow lays out a picture
 * label beside OK and Cancel buttons. Every tile starts from tile(), a rounded coloured square
 * with an optional white legend; the other helpers paint strokes or shapes over it on the same
 * 32-unit grid. The main window gives its toolbar buttons indices 1 to 12 in order, so moving a
 * case changes which button shows which picture.
 */
#include "merrowedit/windows/ImageList.h"

#include "platform/widgets/SvgIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <initializer_list>

#include "ProgramIconSvg.h"   // made at build time

namespace merrow {
namespace {

// This matches the 32 × 32 icon size that the main window sets on its toolbar.
constexpr int kImageSize = 32;

// A coloured tile with a short legend: plain, but each button is told apart at a glance.
QPixmap tile(const QColor& colour, const QString& legend)
{
    // The square is inset by 1.5 so the 1.5-wide outline stays inside the pixmap. Legends longer
    // than two characters get a 10 px font ("COM"), and shorter ones 14 px ("ID").
    QPixmap pm(kImageSize, kImageSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 1.5));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 1.5, kImageSize - 3, kImageSize - 3), 5, 5);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(legend.size() > 2 ? 10 : 14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, kImageSize, kImageSize), Qt::AlignCenter, legend);
    return pm;
}

// A plain tile with white round-ended strokes drawn over it.
QPixmap strokedTile(const QColor& colour, qreal width, std::initializer_list<QLineF> strokes)
{
    // An empty legend draws no text, so only the strokes show on the square.
    QPixmap pm = tile(colour, QString());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& stroke : strokes)
        p.drawLine(stroke);
    return pm;
}

QPixmap transferImage()
{
    // An arrow out above an arrow back.
    return strokedTile(QColor(0x2e, 0x7d, 0x32), 2.5,
                       {QLineF(8, 11, 24, 11), QLineF(19, 6, 24, 11), QLineF(8, 21, 24, 21), QLineF(8, 21, 13, 26)});
}

QPixmap printImage()
{
    // Later shapes paint over earlier ones: an outlined sheet, then a white body, then a slot
    // filled with the tile colour over the body's lower part.
    QPixmap pm = tile(QColor(0x45, 0x5a, 0x64), QString());
    QPainter p(&pm);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(10, 6, 12, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 14, 20, 9));
    p.setBrush(QColor(0x45, 0x5a, 0x64));
    p.drawRect(QRectF(10, 20, 12, 6));
    return pm;
}

QPixmap exitImage()
{
    return strokedTile(QColor(0xc6, 0x28, 0x28), 3, {QLineF(10, 10, 22, 22), QLineF(22, 10, 10, 22)});
}

QPixmap timerImage()
{
    QPixmap pm = tile(QColor(0x6a, 0x1b, 0x9a), QString());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // The two hands share the centre (16,16): one points straight up, the other down to the right.
    p.drawEllipse(QPointF(16, 16), 9, 9);
    p.drawLine(QPointF(16, 16), QPointF(16, 10));
    p.drawLine(QPointF(16, 16), QPointF(20, 18));
    return pm;
}

QPixmap speakerImage()
{
    // A loudspeaker sounding: the picture shown while a test message plays.
    QPixmap pm = tile(QColor(0x00, 0x89, 0x7b), QString());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(6, 12), QPointF(11, 12), QPointF(17, 7), QPointF(17, 25), QPointF(11, 20),
                             QPointF(6, 20)}));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt gives arc angles in sixteenths of a degree. Both arcs run from -60° for 120°, centred on
    // the rightward direction, so they open away from the cone.
    p.drawArc(QRectF(14, 10, 8, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(14, 6, 14, 20), -60 * 16, 120 * 16);
    return pm;
}

// The rear terminal strip with terminal `pin` (1..3) lit and numbered: which input or output a
// tab of the inputs and outputs window is about.
QPixmap terminalImage(int pin)
{
    // A pin outside 1..3 lights no terminal but still prints its number. The three terminals sit
    // at x = 8.5, 16 and 23.5.
    QPixmap pm = tile(QColor(0x5d, 0x40, 0x37), QString());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0x3e, 0x27, 0x23));
    p.drawRect(QRectF(4, 17, 24, 10));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i + 1 == pin ? QColor(0xff, 0xca, 0x28) : QColor(0xbc, 0xaa, 0xa4));
        p.drawEllipse(QPointF(8.5 + i * 7.5, 22), 2.6, 2.6);
    }
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(0xff, 0xca, 0x28));
    p.drawText(QRectF(0, 2, kImageSize, 14), Qt::AlignCenter, QString::number(pin));
    return pm;
}

} // namespace

// An index outside 1..16 returns a null pixmap.
QPixmap ImageList1(int index)
{
    switch (index) {
    case 1: return tile(QColor(0x15, 0x65, 0xc0), QStringLiteral("COM"));    // Setup
    case 2: return tile(QColor(0x00, 0x83, 0x8f), QStringLiteral("FIP"));    // FIP Codes
    case 3: return tile(QColor(0xef, 0x6c, 0x00), QStringLiteral("EVT"));    // Event Codes
    case 4: return tile(QColor(0x55, 0x8b, 0x2f), QStringLiteral("OPT"));    // Options
    case 5: return timerImage();                                              // Timers
    case 6: return tile(QColor(0x4e, 0x34, 0x2e), QStringLiteral("I/O"));    // Inputs
    case 7: return tile(QColor(0x28, 0x35, 0x93), QStringLiteral("ID"));     // Identification
    case 8: return tile(QColor(0x37, 0x47, 0x4f), QStringLiteral("232"));    // RS232
    case 9: return transferImage();                                           // Transfer Data
    case 10: return printImage();                                             // Print History
    case 11: return tile(QColor(0x00, 0x69, 0x5c), QStringLiteral("?"));     // Help
    case 12: return exitImage();                                              // Exit
    case 13: return speakerImage();                                           // test message sounding
    case 14: return terminalImage(1);                                         // input or output 1
    case 15: return terminalImage(2);                                         // input or output 2
    case 16: return terminalImage(3);                                         // output 3
    default: return {};
    }
}

QIcon ProgramIcon()
{
    // The desktop entry's own drawing (data/icons/merrowedit.svg), built into the program.
    QString error;
    // When the SVG cannot be drawn, a warning with the renderer's error is logged and the null
    // icon is still returned.
    const QIcon icon = platform::widgets::SvgIcon(kProgramIconSvg, &error);
    if (icon.isNull())
        qWarning("The program icon cannot be drawn: %s", qPrintable(error));
    return icon;
}

QPixmap ReceiverPicture()
{
    // The size is fixed at 240 × 120 and does not depend on kImageSize.
    QPixmap pm(240, 120);
    pm.fill(QColor(0xec, 0xef, 0xf1));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Cabinet, front panel with display, speaker grille and antenna.
    p.setPen(QPen(QColor(0x26, 0x32, 0x38), 2));
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    p.drawRoundedRect(QRectF(20, 40, 200, 66), 8, 8);
    // The antenna line is drawn with the cabinet's outline pen, before the pen changes.
    p.drawLine(QPointF(190, 40), QPointF(205, 8));
    p.setBrush(QColor(0x81, 0xc7, 0x84));
    p.drawRect(QRectF(34, 54, 90, 22));
    p.setPen(QColor(0x1b, 0x5e, 0x20));
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(34, 54, 90, 22), Qt::AlignCenter, QStringLiteral("162.550"));
    p.setPen(QPen(QColor(0xb0, 0xbe, 0xc5), 2));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(140 + i * 12, 52), QPointF(140 + i * 12, 94));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawEllipse(QPointF(44, 92), 5, 5);
    return pm;
}

QHBoxLayout* PictureOkCancelRow(QWidget* owner, QLabel*& picture, QPushButton*& ok, QPushButton*& cancel)
{
    // All three widgets are parented to owner, which owns them. The layout is returned without a
    // parent, so the caller must install it.
    picture = new QLabel(owner);
    ok = new QPushButton(QStringLiteral("OK"), owner);
    cancel = new QPushButton(QStringLiteral("Cancel"), owner);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    // The stretch pushes OK and Cancel to the right, away from the picture.
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace merrow
