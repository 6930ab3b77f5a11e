// The application icon, compiled into the program at 16 x 16 and 32 x 32.
#pragma once

#include <QIcon>

QIcon KavletIcon();
