#pragma once

#include <string>
#include <vector>

namespace datagen
{

/// One text of the language table.
struct GameText
{
    std::string section; ///< "Window" or "GUI"
    std::string id;      ///< the key the game looks up
    std::string text;    ///< UTF-8; backslash + "n" is a line break
};

/// Every text the game shows, in English, in the order they are written to the table.
std::vector<GameText> GameTexts();

} // namespace datagen
