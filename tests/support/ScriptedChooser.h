// ScriptedChooser: the file choices of "Load" and "Save" answered from its
// fields instead of a dialog, for the board-command tests on the in-memory
// surface. It records every question about replacing a file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/FileChooser.h"

class ScriptedChooser : public FileChooser {
public:
    bool ChooseFilesToLoad(std::vector<std::string>& paths) override
    {
        paths = loadPaths;
        // What happens to the files after the user chose them and before
        // the command opens them.
        if (afterChoosing)
            afterChoosing();
        return !cancel;
    }
    bool ChooseFileToSave(std::string& path) override
    {
        path = savePath;
        return !cancel;
    }
    bool ConfirmReplace(const std::string& path) override
    {
        replaceAsked.push_back(path);
        return replace;
    }

    std::vector<std::string> loadPaths;
    std::function<void()> afterChoosing;
    std::string savePath;
    bool cancel = false;   // both choices cancelled
    bool replace = true;   // the answer to replacing a file
    std::vector<std::string> replaceAsked;
};
