#include "saves/sauvegarde.h"

#include <algorithm>
#include <vector>

#include "core/noms.h"

namespace vorgal {

namespace {

constexpr std::int64_t UNITE = Pieces::UNITE;

const char* const AVERTISSEMENT = "Merci de ne pas toucher à ce fichier. Où serait l'intérêt du jeu sinon ?";

// The closing lines; nothing reads them back.
const std::array<const char*, 8> INFORMATIONS = {
    "Le Manoir de Vorgal",
    "Une recréation libre en C++20 et SDL2 d'une aventure à l'ancienne",
    "Partie sauvegardée dans l'un des cinq emplacements",
    "Le sac garde ses sept poches et le Manoir ses secrets",
    "Les lignes du haut ne se lisent pas à l'œil nu",
    "Le sorcier Vorgal n'a qu'à bien se tenir !",
    "Bonne chance dans le Temple du Savoir",
    "Fin du fichier",
};

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves free keep
// their own value, as Windows maps them, so that any byte survives a round trip.
constexpr std::array<char32_t, 32> C1 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                         0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr char32_t INCONNU = 0xFFFD;

void ajouter_utf8(std::string& u, char32_t cp) {
  if (cp < 0x80) {
    u += static_cast<char>(cp);
  } else if (cp < 0x800) {
    u += static_cast<char>(0xC0 | (cp >> 6));
    u += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    u += static_cast<char>(0xE0 | (cp >> 12));
    u += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    u += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code point at s[i] and its length; a broken sequence counts as one unknown byte.
std::pair<char32_t, std::size_t> decoder_utf8(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return {c, 1};
  // Continuation bytes announced by the lead byte, and the smallest code point that needs them.
  const std::size_t n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
  constexpr std::array<char32_t, 4> MINIMUM = {0, 0x80, 0x800, 0x10000};
  if (n == 0 || i + n >= s.size()) return {INCONNU, 1};
  char32_t cp = c & (0x3Fu >> n);
  const char32_t minimum = MINIMUM[n];
  for (std::size_t k = 1; k <= n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return {INCONNU, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {INCONNU, 1};
  return {cp, n + 1};
}

char octet_cp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  const auto it = std::find(C1.begin(), C1.end(), cp);
  return it == C1.end() ? '?' : static_cast<char>(0x80 + (it - C1.begin()));
}

bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view sans_blancs(std::string_view s) {
  while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
  return s;
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// A number line in ten-thousandths: blanks around, an optional sign, digits and
// at most four decimals. Fourteen significant digits keep every sum in range.
std::optional<std::int64_t> nombre(std::string_view champ) {
  std::string_view s = sans_blancs(champ);
  bool negatif = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negatif = s.front() == '-';
    s.remove_prefix(1);
  }
  std::int64_t entiere = 0, decimales = 0;
  int chiffres = 0, significatifs = 0, nb_decimales = 0;
  std::size_t i = 0;
  for (; i < s.size() && chiffre(s[i]); ++i, ++chiffres) {
    if (entiere == 0 && s[i] == '0') continue;
    if (++significatifs > 14) return std::nullopt;
    entiere = entiere * 10 + (s[i] - '0');
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && chiffre(s[i]); ++i, ++chiffres) {
      if (++nb_decimales > 4) return std::nullopt;
      decimales = decimales * 10 + (s[i] - '0');
    }
  }
  if (i != s.size() || chiffres == 0) return std::nullopt;
  for (int k = nb_decimales; k < 4; ++k) decimales *= 10;
  const std::int64_t v = entiere * UNITE + decimales;
  return negatif ? -v : v;
}

// A whole number within [minimum, maximum].
std::optional<int> entier(std::string_view champ, int minimum, int maximum) {
  const auto v = nombre(champ);
  if (!v || *v % UNITE != 0) return std::nullopt;
  const std::int64_t n = *v / UNITE;
  if (n < minimum || n > maximum) return std::nullopt;
  return static_cast<int>(n);
}

// A text line: a field ends at a comma, and blanks around it do not count.
std::string texte(std::string_view champ) { return depuis_cp1252(sans_blancs(champ.substr(0, champ.find(',')))); }

// The first n lines; a last line without its CR LF still counts.
std::vector<std::string_view> premieres_lignes(std::string_view octets, std::size_t n) {
  std::vector<std::string_view> lignes;
  while (lignes.size() < n && !octets.empty()) {
    const auto fin = octets.find('\n');
    std::string_view ligne = octets.substr(0, fin);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    lignes.push_back(ligne);
    octets.remove_prefix(fin == std::string_view::npos ? octets.size() : fin + 1);
  }
  return lignes;
}

class Lignes {
 public:
  void texte(std::string_view t) {
    octets_ += t;
    octets_ += "\r\n";
  }
  // The print statement's form: a blank or the minus sign, the digits, a blank.
  void nombre(const std::string& general) {
    if (general.empty() || general.front() != '-') octets_ += ' ';
    octets_ += general;
    octets_ += " \r\n";
  }
  void nombre(std::int64_t n) { nombre(std::to_string(n)); }
  std::string octets() && { return std::move(octets_); }

 private:
  std::string octets_;
};

// A string field may hold neither a line break nor a comma, or the reader would split it.
std::string ligne_de_texte(const std::string& s) {
  std::string t = s;
  std::replace(t.begin(), t.end(), '\n', ' ');
  std::replace(t.begin(), t.end(), ',', ' ');
  return vers_cp1252(t);
}

}  // namespace

Sauvegarde Sauvegarde::de(const Etat& e) {
  Sauvegarde s;
  s.salle = e.salle;
  s.drapeaux = e.drapeaux;
  s.poches = e.poches;
  s.score = e.score;
  s.reserve_chaines = {e.reserve_chaine_1, e.reserve_chaine_2, e.reserve_chaine_3, e.reserve_chaine_4,
                       e.reserve_chaine_5};
  s.reserve_octet_1 = e.reserve_octet_1;
  s.reserves = {e.reserve_1, e.reserve_2, e.reserve_3};
  s.questions_epreuves = e.questions_epreuves;
  s.reserve_octet_2 = e.reserve_octet_2;
  return s;
}

void Sauvegarde::appliquer(Etat& e) const {
  e.salle = salle;
  e.drapeaux = drapeaux;
  e.poches = poches;
  e.score = score;
  e.reserve_chaine_1 = reserve_chaines[0];
  e.reserve_chaine_2 = reserve_chaines[1];
  e.reserve_chaine_3 = reserve_chaines[2];
  e.reserve_chaine_4 = reserve_chaines[3];
  e.reserve_chaine_5 = reserve_chaines[4];
  e.reserve_octet_1 = reserve_octet_1;
  e.reserve_1 = reserves[0];
  e.reserve_2 = reserves[1];
  e.reserve_3 = reserves[2];
  e.questions_epreuves = questions_epreuves;
  e.reserve_octet_2 = reserve_octet_2;
}

std::string vers_cp1252(std::string_view utf8) {
  std::string o;
  o.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [cp, n] = decoder_utf8(utf8, i);
    o += octet_cp1252(cp);
    i += n;
  }
  return o;
}

std::string depuis_cp1252(std::string_view octets) {
  std::string u;
  u.reserve(octets.size());
  for (const char c : octets) {
    const auto b = static_cast<unsigned char>(c);
    ajouter_utf8(u, b >= 0x80 && b < 0xA0 ? C1[b - 0x80] : b);
  }
  return u;
}

std::string composer_sauvegarde(const Sauvegarde& s, Hasard& h) {
  const int plus_grand = *std::max_element(s.drapeaux.begin(), s.drapeaux.end());
  // A flag above 252 would not fit its line once shifted: the offset gives way.
  const int decalage = std::min(h.entier(4), 255 - plus_grand);
  Lignes f;
  f.texte(std::to_string(57 + decalage));
  f.nombre(Pieces::de_brut(3 * s.score.brut() + 777 * UNITE).texte());
  for (const auto d : s.drapeaux) f.nombre(d + decalage);
  f.nombre(s.salle);
  for (const auto p : s.poches) f.nombre(p);
  f.nombre(Pieces::de_brut(3 * s.score.brut() + 987 * UNITE).texte());
  for (int k = 0; k < 16; ++k) f.nombre(h.entier(100));
  for (const auto& c : s.reserve_chaines) f.texte(ligne_de_texte(c));
  f.nombre(s.reserve_octet_1);
  for (const auto r : s.reserves) f.nombre(r);
  for (const auto q : s.questions_epreuves) f.nombre(q);
  f.nombre(s.reserve_octet_2);
  for (int k = 0; k < 51; ++k) f.texte(std::to_string(57 + h.entier(900)));
  f.texte(s.score.texte());
  f.texte(vers_cp1252(AVERTISSEMENT));
  for (const char* l : INFORMATIONS) f.texte(vers_cp1252(l));
  return std::move(f).octets();
}

std::optional<Lecture> analyser_sauvegarde(std::string_view octets) {
  const auto lignes = premieres_lignes(octets, LIGNES_LUES);
  if (lignes.size() < static_cast<std::size_t>(LIGNES_LUES)) return std::nullopt;
  std::size_t i = 0;
  const auto ligne = [&] { return lignes[i++]; };

  Lecture lu;
  Sauvegarde& s = lu.contenu;
  const auto code = entier(ligne(), 57, 60);
  const auto score_code = nombre(ligne());
  if (!code || !score_code) return std::nullopt;
  const int decalage = *code - 57;
  for (auto& d : s.drapeaux) {
    // The line is a byte before the offset comes off, and the flag one after.
    const auto v = entier(ligne(), decalage, 255);
    if (!v) return std::nullopt;
    d = static_cast<std::uint8_t>(*v - decalage);
  }
  const auto salle = entier(ligne(), 1, 9);
  if (!salle) return std::nullopt;  // whether this game holds the room is the loader's question
  s.salle = static_cast<std::uint8_t>(*salle);
  for (auto& p : s.poches) {
    const auto v = entier(ligne(), 0, 255);
    if (!v) return std::nullopt;
    p = static_cast<std::uint8_t>(*v);
  }
  const auto controle = nombre(ligne());
  if (!controle) return std::nullopt;
  i += 16;  // fillers
  for (auto& c : s.reserve_chaines) c = texte(ligne());
  const auto octet_1 = entier(ligne(), 0, 255);
  if (!octet_1) return std::nullopt;
  s.reserve_octet_1 = static_cast<std::uint8_t>(*octet_1);
  for (auto& r : s.reserves) {
    const auto v = entier(ligne(), -32768, 32767);
    if (!v) return std::nullopt;
    r = static_cast<std::int16_t>(*v);
  }
  for (auto& q : s.questions_epreuves) {
    const auto v = entier(ligne(), -32768, 32767);
    if (!v) return std::nullopt;
    q = static_cast<std::int16_t>(*v);
  }
  const auto octet_2 = entier(ligne(), 0, 255);
  if (!octet_2) return std::nullopt;
  s.reserve_octet_2 = static_cast<std::uint8_t>(*octet_2);

  // The score as the currency type takes it: thirds rounded to the nearest ten-thousandth.
  const std::int64_t ecart = *score_code - 777 * UNITE;
  const std::int64_t reste = ecart % 3;
  const std::int64_t brut = ecart / 3 + (reste == 2) - (reste == -2);
  // The two copies must agree exactly; a tampered file keeps its flags and loses its coins.
  lu.coherent = *controle - 987 * UNITE == 3 * brut;
  if (!lu.coherent) return lu;
  if (brut < 0 || brut % UNITE != 0) return std::nullopt;
  s.score = Pieces::de_brut(brut);
  return lu;
}

}  // namespace vorgal
