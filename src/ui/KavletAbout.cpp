/*
 * Builds the box once in its constructor: every label and the button is a child of the dialog,
 * which deletes them with itself, and is placed by hand in units derived from the font.
 */
#include "ui/KavletAbout.h"

#include <QLabel>
#include <QPushButton>

#include "ui/KavletDlgUnits.h"
#include "ui/KavletIcon.h"

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("About Kavlet"));
    // Must come before the units are made: they are taken from font(), and all sizes and places
    // below follow from them.
    setFont(KavletDialogFont());
    const DialogUnits units(font());
    setFixedSize(units.Size(235, 55));

    auto* icon = new QLabel(this);
    icon->setGeometry(units.Rect(11, 17, 20, 20));
    icon->setPixmap(KavletIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignCenter);

    auto* name = new QLabel(QStringLiteral("Kavlet Version 1.0"), this);
    name->setGeometry(units.Rect(40, 10, 119, 8));
    auto* line = new QLabel(QStringLiteral("A Sudoku solver and generator"), this);
    line->setGeometry(units.Rect(40, 25, 119, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(units.Rect(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
