#pragma once
// The whole state of one game: the one instance every window and room reads.
#include <array>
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

struct Etat {
  // Progress and inventory (saved).
  std::uint8_t salle = 0;
  std::array<std::uint8_t, 120> drapeaux{};
  std::array<std::uint8_t, 7> poches{};
  Pieces score;
  std::array<std::int16_t, 6> questions_epreuves{};

  // Kept only for the save file.
  std::string reserve_chaine_1, reserve_chaine_2, reserve_chaine_3, reserve_chaine_4, reserve_chaine_5;
  std::uint8_t reserve_octet_1 = 0, reserve_octet_2 = 0;
  std::int16_t reserve_1 = 0, reserve_2 = 0, reserve_3 = 0;

  // Interaction and navigation.
  std::int16_t objet_en_main = 0;
  std::int16_t clic_recu = 0;
  std::int16_t question_en_cours = 0;
  std::int16_t salle_retour = 0;
  std::int16_t sortie_possible = 0;
  std::string nom_salle_retour;
  std::uint8_t nb_zones = 0;
  std::uint8_t zones_a_effacer = 0;
  std::int16_t retour_fenetre = 0;
  std::string titre_fenetre;
  std::string texte_travail;
  std::uint8_t jeu_termine = 0;

  // Screen and tables.
  float largeur_ecran = 0, hauteur_ecran = 0;
  std::array<std::string, 10> zones_salles;  // by room number; element 0 and rooms not built hold nothing
};

// The zone rectangle strings of the rooms, by room number.
extern const std::array<const char*, 10> ZONES_SALLES;

}  // namespace vorgal
