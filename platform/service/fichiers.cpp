/*
 * File-system helpers: a durable whole-file write through a temporary sibling, a bounded read of a
 * file's start, its last-write time as a local date, a removal and a writability test. Writes and
 * removals end by syncing the parent folder on POSIX systems, so the rename or removal itself
 * outlives a power cut.
 */
#include "platform/service/fichiers.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorgal {

namespace fs = std::filesystem;

namespace {

// The rename lives in the folder: until the folder reaches the disk, a power cut may bring back the
// old file. A failure here loses nothing that was promised, so it is not reported.
void synchroniser_dossier([[maybe_unused]] const fs::path& dossier) {
#if defined(__unix__) || defined(__APPLE__)
  const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY);
  if (d < 0) return;
  ::fsync(d);
  ::close(d);
#endif
}

}  // namespace

bool ecrire_durablement(const fs::path& cible, std::string_view octets) {
  fs::path provisoire = cible;
  // For example "sauve.dat" is first written as "sauve.dat.tmp" in the same folder, so the rename
  // stays within one file system.
  provisoire += ".tmp";
  std::FILE* f = std::fopen(provisoire.string().c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
  // Each step runs even after an earlier one failed, so the file is always closed; ok keeps the
  // first failure.
  ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
  ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(provisoire, cible, ec);
  // On any failure the temporary file is removed and the target is left untouched.
  if (!ok || ec) {
    fs::remove(provisoire, ec);
    return false;
  }
  synchroniser_dossier(cible.parent_path());
  return true;
}

std::optional<std::string> lire_debut(const fs::path& fichier, std::size_t max) {
  std::ifstream f(fichier, std::ios::binary);
  if (!f) return std::nullopt;
  std::string octets(max, '\0');
  f.read(octets.data(), static_cast<std::streamsize>(max));
  // A file shorter than max gives fewer bytes: with max 64 and a 10-byte file the string holds 10.
  octets.resize(static_cast<std::size_t>(f.gcount()));
  return octets;
}

std::optional<DateLocale> date_de(const fs::path& fichier) {
  std::error_code ec;
  if (!fs::is_regular_file(fichier, ec)) return std::nullopt;
  const auto ecrit = fs::last_write_time(fichier, ec);
  if (ec) return std::nullopt;
  // Through both clocks' present: Emscripten's libc++ has no file_clock::to_sys.
  const auto depuis = ecrit - fs::file_time_type::clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(depuis));
  std::tm local{};
  // A time that cannot be made local gives a date of all zeros rather than nullopt.
  if (!localtime_r(&t, &local)) return DateLocale{};
  return DateLocale{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

bool effacer(const fs::path& fichier) {
  std::error_code ec;
  // Removing a missing file is not an error here, so it still returns true.
  fs::remove(fichier, ec);
  if (ec) return false;
  synchroniser_dossier(fichier.parent_path());
  return true;
}

bool dossier_inscriptible(const fs::path& dossier) {
  std::error_code ec;
  if (!fs::is_directory(dossier, ec)) return false;
#if defined(__unix__) || defined(__APPLE__)
  return ::access(dossier.c_str(), W_OK) == 0;
#else
  // Outside POSIX any existing directory is taken as writable.
  return true;
#endif
}

}  // namespace vorgal
