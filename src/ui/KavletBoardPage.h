// The page that Print and Export PDF put on paper: the board as the dialog
// shows it (its cells drawn by their looks, the candidates when shown, as
// a picture of four times the screen's detail),
// centred across the page, and the message box's text under it, which says
// the level and seed after Generate by level and the rating after Rate.
#pragma once

class QPainter;
class QPaintDevice;
class QPushButton;
class QRect;
class QString;
class QWidget;

// The rectangle of the dialog that the 81 cells cover.
QRect BoardArea(QPushButton* const cells[81]);

// Paints the page on device through painter, which is active on it.
void PaintBoardPage(QPainter& painter, const QPaintDevice& device, QWidget& dialog, const QRect& board,
                    const QString& caption);
