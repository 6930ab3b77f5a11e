#include "ui/KavletIcon.h"

QIcon KavletIcon()
{
    // The resources live in a static library, whose unreferenced objects the
    // linker would drop: registering them here pulls them in.
    Q_INIT_RESOURCE(Kavlet);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/kavlet-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/kavlet-32.png"), QSize(32, 32));
    return icon;
}
