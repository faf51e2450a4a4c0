#pragma once
// Where the game's files live: its data (beside the program in a build, under
// ../share/vorgal once installed) and the player's own folder, which takes the
// saves when the data's datas2 cannot be written.
#include <filesystem>
#include <optional>

namespace vorgal {

// The folder holding datas1, datas2 and the text files, looked for from the
// program's own folder; nullopt when neither place has it.
std::optional<std::filesystem::path> trouver_donnees(const std::filesystem::path& programme);

// $XDG_DATA_HOME/vorgal, or $HOME/.local/share/vorgal when XDG_DATA_HOME is unset,
// empty or relative (the XDG rule); empty when neither gives an absolute folder.
// Either argument may be null. Nothing is created here: the first save does it.
std::filesystem::path dossier_joueur_xdg(const char* xdg_data_home, const char* home);
// The same rule for the player's settings: $XDG_CONFIG_HOME/vorgal, or $HOME/.config/vorgal.
std::filesystem::path dossier_reglages_xdg(const char* xdg_config_home, const char* home);

}  // namespace vorgal
