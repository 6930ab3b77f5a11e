// The program's own texts, each spelled once: the messages of the message
// box, the alerts, the menu items. The code that shows a text, the plain
// words that explain it, and the tests all name it from here.
#pragma once

#include <string>

namespace text {

// The message box at the end of a command.
inline constexpr char kFinished[] = "Finished";
inline constexpr char kNoSolutionEmptyStack[] = "Err.No.6: No solution- Empty stack.";
inline constexpr char kTooManyTrials[] = "Err.No.5: Too many trials.>10";
inline constexpr char kBadSoduco[] = "Err.No.10: Bad Soduco";
inline constexpr char kBoardCollision[] = "Err.No.1: Un-defined Board Numbers-Collision.";
inline constexpr char kNumbersCollision[] = "Err.No.3: Numbers-Collision.";
inline constexpr char kSearchEndedInCollision[] = "Err.No.9: Un-defined Board Numbers-Collision.";
inline constexpr char kBadBoardFile[] = "Err.No.14: Bad board file.";
inline constexpr char kBadBoardText[] = "Err.No.15: Bad board text.";
inline constexpr char kNoBackward[] = "Err.No.2: No Backward.";
inline constexpr char kIllegalNiple[] = "Err.No.7: Illegal Niple.";
inline constexpr char kIllNiple[] = "Err.No.11: Ill. Niple ";
inline constexpr char kMainLoop[] = "Err.No.13: main-Loop ";

// The messages that pass by while a solve runs.
inline constexpr char kOneCellAlreadyExists[] = "Warn.No.4: one cell already exists.";
inline constexpr char kGuessExhausted[] = "Warn.No.8: ";
inline constexpr char kBadCellDuringSearch[] = "Warn.No.12: ";

// Check puzzle and Show solution.
inline constexpr char kCheckNoSolution[] = "Check: no solution.";
inline constexpr char kCheckOneSolution[] = "Check: one solution.";
inline constexpr char kCheckHead[] = "Check: ";
inline constexpr char kCheckTail[] = " solutions.";
inline constexpr char kCheckMoreThan1008[] = "Check: more than 1008 solutions.";
// "Check: N solutions." for N >= 2, "Check: more than N solutions." above
// shownCap.
std::string CheckText(int count, int shownCap);

// A score in tenths as the program shows it: 42 is "4.2", -5 is "-0.5".
std::string TenthsText(int tenths);

// Rate puzzle: "Rate: Hard, 4.2 (XY-Wing), 31 steps."
inline constexpr char kRateHead[] = "Rate: ";
inline constexpr char kRateNotUnique[] = "Rate: not unique.";
inline constexpr char kRateNoSolution[] = "Rate: no solution.";
std::string RateText(const std::string& level, int scoreTenths, const std::string& technique, int steps);
// The box shown while Sudoku Explainer's rating takes long, and its button.
inline constexpr char kRateProgress[] = "Rating as Sudoku Explainer does...";
inline constexpr char kRateCancel[] = "Cancel";
// RateText with Sudoku Explainer's triple: "Rate: Hard, 4.2 (XY-Wing), 31
// steps; ER 4.2/1.2/1.2."
std::string RateWithErText(const std::string& level, int scoreTenths, const std::string& technique, int steps,
                           int erTenths, int epTenths, int edTenths);

// Hint. Every hint begins with kHintHead.
inline constexpr char kHintHead[] = "Hint: ";
inline constexpr char kHintNoSolution[] = "Hint: this board has no solution.";
inline constexpr char kHintNotUnique[] = "Hint: this board has more than one solution.";
inline constexpr char kHintSolved[] = "Hint: the board is solved.";
// "Hint: " and the words of the hint.
std::string HintText(const std::string& words);
// "Hint: look for a hidden single in box 5."; where may be empty.
std::string HintLookForText(const std::string& lookFor, const std::string& where);
// "Hint: no technique goes on from here; the next digit needs a search, try r5c7."
std::string HintSearchText(const std::string& cell);
// "Hint: this board has no solution; without the 4 in r5c7 it has one."
std::string HintCulpritText(int digit, const std::string& cell);

// Generate by level: "Generated: Hard, 4.4 (XYZ-Wing), seed 42.", or
// "Generated: no puzzle found, seed 42."
inline constexpr char kGeneratedHead[] = "Generated: ";
inline constexpr char kGeneratedNone[] = "Generated: no puzzle found, seed ";
std::string GeneratedText(const std::string& level, int scoreTenths, const std::string& technique, int seed);
std::string NoPuzzleGeneratedText(int seed);

// The items of the mode list.
inline constexpr char kModeUnique[] = "Unique";
inline constexpr char kModeMultiple[] = "Multiple";

// Save, when the board held marks.
inline constexpr char kSaveMarkedCellsAsZero[] = "Save: marked cells written as 0.";

// The text a cell shows where a digit repeats.
inline constexpr char kCollisionMark[] = "-3";

// Alerts.
inline constexpr char kCannotOpen[] = "Image already open";
inline constexpr char kCannotSave[] = "Image failed save";

// The dialog's menu bar.
inline constexpr char kMenuBarPuzzle[] = "&Puzzle";
inline constexpr char kMenuBarEdit[] = "&Edit";
inline constexpr char kMenuBarSolve[] = "&Solve";
inline constexpr char kMenuBarView[] = "&View";
inline constexpr char kMenuBarHelp[] = "&Help";

// Items of the dialog's menus, the context menu among them; each access key
// is used once in every menu that lists the item.
inline constexpr char kMenuUndo[] = "&Undo";
inline constexpr char kMenuRedo[] = "&Redo";
inline constexpr char kMenuCopyBoard[] = "&Copy board";
inline constexpr char kMenuPasteBoard[] = "&Paste board";
inline constexpr char kMenuCheckPuzzle[] = "Chec&k puzzle";
inline constexpr char kMenuShowSolution[] = "Show &solution";
inline constexpr char kMenuLoad[] = "&Load...";
inline constexpr char kMenuSave[] = "Sa&ve...";
inline constexpr char kMenuClear[] = "Cl&ear";
inline constexpr char kMenuSolve[] = "&GO - Solve";
inline constexpr char kMenuGenerate[] = "Ge&nerate";
inline constexpr char kMenuHelp[] = "Keys and comman&ds...";
inline constexpr char kMenuAbout[] = "&About Kavlet...";
inline constexpr char kMenuHint[] = "&Hint";
inline constexpr char kMenuApplyHint[] = "Appl&y hint";
inline constexpr char kMenuRatePuzzle[] = "Ra&te puzzle";
inline constexpr char kMenuShowCandidates[] = "Sho&w candidates";
inline constexpr char kMenuGenerateByLevel[] = "Generate &by level";
inline constexpr char kMenuExit[] = "Exi&t";
inline constexpr char kMenuSymmetry[] = "&Symmetry";
inline constexpr char kMenuRotate180[] = "&180\u00B0 rotation";
inline constexpr char kMenuRotate90[] = "&90\u00B0 rotation";
inline constexpr char kMenuMirror[] = "&Mirror";
inline constexpr char kMenuDiagonal[] = "&Diagonal";
inline constexpr char kMenuNoSymmetry[] = "&None";
inline constexpr char kMenuPrint[] = "Pr&int...";
inline constexpr char kMenuExportPdf[] = "E&xport PDF...";
inline constexpr char kMenuCopyBoardImage[] = "Copy board as i&mage";
// The alert of an Export PDF whose file could not be written.
inline constexpr char kExportPdfFailed[] = "Export PDF: the file could not be written.";

}  // namespace text
