#pragma once
// The whole state of one game: the one instance every window and room reads.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vorgal {

// Coins as a count of ten-thousandths, so that every amount the game handles stays whole.
class Pieces {
 public:
  static constexpr std::int64_t UNITE = 10000;
  constexpr Pieces() = default;
  static constexpr Pieces de_brut(std::int64_t brut) { return Pieces(brut); }
  static constexpr Pieces entieres(std::int64_t n) { return Pieces(n * UNITE); }
  constexpr std::int64_t brut() const { return brut_; }
  constexpr std::int64_t entier() const { return brut_ / UNITE; }
  constexpr bool est_entier() const { return brut_ % UNITE == 0; }
  constexpr Pieces& operator+=(std::int64_t n) {
    brut_ += n * UNITE;
    return *this;
  }
  constexpr Pieces& operator-=(std::int64_t n) {
    brut_ -= n * UNITE;
    return *this;
  }
  constexpr auto operator<=>(const Pieces&) const = default;
  // "General number" form: whole digits, no separator, decimals only when needed.
  std::string texte() const;

 private:
  constexpr explicit Pieces(std::int64_t b) : brut_(b) {}
  std::int64_t brut_ = 0;
};

// What an action looks at in the state. The game never watches; the search over game states does,
// to know in which states an action behaves alike.
class Temoin {
 public:
  virtual ~Temoin() = default;
  virtual void drapeau(std::size_t k) = 0;  // flag k, read or written
  virtual void objet(int o) = 0;            // whether the bag holds object o
  virtual void plein() = 0;                 // whether the bag is full
  virtual void sac() = 0;                   // the whole bag, pocket by pocket
};

// A table of small values that a watcher may follow; a copy keeps the values, never the watcher.
template <std::size_t N>
class Surveille {
 public:
  using Tableau = std::array<std::uint8_t, N>;
  Surveille() = default;
  Surveille(const Tableau& t) : t_(t) {}  // NOLINT: a plain table converts
  Surveille(const Surveille& o) : t_(o.t_) {}
  Surveille& operator=(const Surveille& o) {
    t_ = o.t_;
    return *this;
  }
  // Unwatched: the save file, pictures, comparisons.
  operator const Tableau&() const { return t_; }  // NOLINT
  static constexpr std::size_t size() { return N; }
  auto begin() const { return t_.begin(); }
  auto end() const { return t_.end(); }
  friend bool operator==(const Surveille& a, const Surveille& b) { return a.t_ == b.t_; }
  void observer(Temoin* t) { temoin_ = t; }

 protected:
  Tableau t_{};
  Temoin* temoin_ = nullptr;
};

// The progress flags.
class Drapeaux : public Surveille<120> {
 public:
  using Surveille::Surveille;
  std::uint8_t& operator[](std::size_t k) {
    if (temoin_) temoin_->drapeau(k);
    return t_[k];
  }
  std::uint8_t operator[](std::size_t k) const {
    if (temoin_) temoin_->drapeau(k);
    return t_[k];
  }
};

// The seven pockets of the bag, 0 for an empty one. The game asks what it needs (is this object
// there, is the bag full) so that a watcher learns no more than that.
class Poches : public Surveille<7> {
 public:
  using Surveille::Surveille;
  bool contient(int o) const {
    if (temoin_) temoin_->objet(o);
    return std::find(t_.begin(), t_.end(), o) != t_.end();
  }
  bool pleine() const {
    if (temoin_) temoin_->plein();
    return std::find(t_.begin(), t_.end(), 0) == t_.end();
  }
  // The object in pocket i: which pocket holds it matters to nobody, only that it is there.
  int dans(std::size_t i) const {
    if (temoin_) t_[i] != 0 ? temoin_->objet(t_[i]) : temoin_->sac();
    return t_[i];
  }
  // Into the first free pocket; lost when the bag is full (the rooms check first).
  void ajouter(int o) {
    if (temoin_) temoin_->plein(), temoin_->objet(o);
    auto libre = std::find(t_.begin(), t_.end(), 0);
    if (libre != t_.end()) *libre = static_cast<std::uint8_t>(o);
  }
  void retirer(int o) {
    if (temoin_) temoin_->objet(o);
    auto it = std::find(t_.begin(), t_.end(), o);
    if (it != t_.end()) *it = 0;
  }
  void vider() { t_.fill(0); }
  std::uint8_t& operator[](std::size_t i) {
    if (temoin_) temoin_->sac();
    return t_[i];
  }
  std::uint8_t operator[](std::size_t i) const {
    if (temoin_) temoin_->sac();
    return t_[i];
  }
};

struct Etat {
  // Progress and inventory (saved).
  std::uint8_t salle = 0;
  Drapeaux drapeaux;
  Poches poches;
  Pieces score;
  std::array<std::int16_t, 6> questions_epreuves{};

  // Kept only for the save file.
  std::string reserve_chaine_1, reserve_chaine_2, reserve_chaine_3, reserve_chaine_4, reserve_chaine_5;
  std::uint8_t reserve_octet_1 = 0, reserve_octet_2 = 0;
  std::int16_t reserve_1 = 0, reserve_2 = 0, reserve_3 = 0;
};

}  // namespace vorgal
