/*
 * SplashWindow is a frameless, stay-on-top card of fixed size, centred on the primary screen, that
 * paints its own picture and text. While it exists, it filters every event of the application: the
 * first mouse-button or key press anywhere emits dismissed and is swallowed. The destructor
 * removes the filter, so later presses reach their widgets again. Painting draws a gradient sky, a
 * hill, a tent, the program name and a translated notice, then a thin translucent border.
 */
#include "fernwick/splashwindow.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace fernwick {

namespace {
// The tent's and the texts' coordinates in paintEvent are fixed pixels within this 420x240 card.
constexpr QSize kCardSize(420, 240);
//: The maker's notice on the splash card, 372 pixels wide.
const char* const kMakerNotice = QT_TRANSLATE_NOOP(
    "fernwick::SplashWindow", "Fernwick Scout Software \u00a9 2026. All rights reserved.");
} // namespace

SplashWindow::SplashWindow(const QString& programName)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_programName(programName)
{
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setFixedSize(kCardSize);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Installed on the application, not on this widget, so a press aimed at any window dismisses
    // the card.
    qApp->installEventFilter(this);
}

SplashWindow::~SplashWindow()
{
    // Without this, presses would still be swallowed after the card is gone.
    qApp->removeEventFilter(this);
}

bool SplashWindow::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        emit dismissed();
        return true; // the dismissing press is not passed on
    default:
        return false;
    }
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = rect();

    // evening sky over a green hill, with a small tent
    QLinearGradient sky(card.topLeft(), card.bottomLeft());
    sky.setColorAt(0, QColor(28, 52, 96));
    sky.setColorAt(1, QColor(236, 150, 80));
    p.fillRect(card, sky);
    QPainterPath hill;
    hill.moveTo(0, card.height());
    // The hill starts at the bottom-left corner and curves up to the right edge at 78% of the
    // height, which is 187.2 of 240 pixels.
    hill.cubicTo(card.width() * 0.3, card.height() * 0.62, card.width() * 0.7, card.height() * 0.7,
                 card.width(), card.height() * 0.78);
    hill.lineTo(card.width(), card.height());
    hill.closeSubpath();
    p.fillPath(hill, QColor(34, 110, 50));
    QPolygonF tent;
    tent << QPointF(300, 210) << QPointF(345, 150) << QPointF(390, 210);
    p.setPen(QPen(QColor(60, 40, 20), 2));
    p.setBrush(QColor(230, 200, 120));
    p.drawPolygon(tent);
    p.setBrush(QColor(90, 60, 30));
    p.drawPolygon(QPolygonF() << QPointF(335, 210) << QPointF(345, 178) << QPointF(355, 210));

    p.setPen(Qt::white);
    QFont title("Liberation Serif", 30, QFont::Bold);
    p.setFont(title);
    // The text box runs from x 24 and is the card's width less 48, which gives 372 pixels with
    // 24-pixel margins on both sides.
    p.drawText(QRectF(24, 30, card.width() - 48, 60), Qt::AlignLeft | Qt::AlignVCenter,
               m_programName);
    QFont notice("Liberation Sans", 9);
    p.setFont(notice);
    p.drawText(QRectF(24, 92, card.width() - 48, 24), Qt::AlignLeft | Qt::AlignVCenter,
               tr(kMakerNotice));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the antialiased one-pixel pen falls on whole pixels inside the
    // card.
    p.drawRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace fernwick
