// A line of input as kavlet-cli shows it back: tabs as blanks (the output is
// tab-separated), and every byte that a terminal would act on or could not
// show as text written as \xHH, two upper-case hex digits: control bytes
// (0x00-0x1F but tab, 0x7F), the C1 controls U+0080-U+009F, bytes that are no
// part of well-formed UTF-8, and the backslash itself, so that "\x" in the
// output always stands for one byte of the input.
#pragma once

#include <string>
#include <string_view>

std::string ShownText(std::string_view text);
