#include "core/clavier.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

namespace vorgal {

namespace {
constexpr Pixel TRAIT_CLAIR = rgb(255, 255, 255), TRAIT_VIF = rgb(255, 150, 20), TRAIT_SOMBRE = rgb(30, 20, 8);
// Places whose middles lie within a row this high read as one row, left to right.
constexpr int HAUTEUR_RANG = 40;
// The column's wood and the open bag's cloth only say what lies on them; a level shown for a moment
// goes by itself.
constexpr std::array<std::string_view, 3> DECOR{"colonne", "inventaire", "niveau_son"};
// The labels that carry what the companion and the windows say.
constexpr std::array<std::string_view, 5> REMARQUES{"textes", "commentaire", "expli2", "label_indice", "texte"};

bool parmi(std::string_view nom, std::span<const std::string_view> noms) {
  return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// Thicker and brighter than the space bar's frames, so that the one place reached stands out among them.
void encadrer(Image& im, Rect r) {
  const Rect a = intersection({r.x - 3, r.y - 3, r.w + 6, r.h + 6}, {0, 0, im.largeur(), im.hauteur()});
  if (a.w < 7 || a.h < 7) return;
  constexpr std::array<Pixel, 4> TRAITS{TRAIT_SOMBRE, TRAIT_VIF, TRAIT_CLAIR, TRAIT_SOMBRE};
  for (int i = 0; i < static_cast<int>(TRAITS.size()); ++i) {
    const Pixel p = TRAITS[static_cast<std::size_t>(i)];
    const int x1 = a.x + i, y1 = a.y + i, x2 = a.x + a.w - 1 - i, y2 = a.y + a.h - 1 - i;
    for (int x = x1; x <= x2; ++x) im.set(x, y1, p), im.set(x, y2, p);
    for (int y = y1; y <= y2; ++y) im.set(x1, y, p), im.set(x2, y, p);
  }
}

bool chiffre_de_poche(int touche, int& poche) {
  for (const int base : {touches::CHIFFRE_0, touches::PAVE_0})
    if (touche >= base + 1 && touche <= base + 7) {
      poche = touche - base - 1;
      return true;
    }
  return false;
}

Evenement bouton_clavier(Evenement::Type type, std::pair<int, int> p, int bouton, std::uint64_t temps) {
  Evenement e{type, p.first, p.second, bouton};
  e.temps = temps;
  e.clavier = true;
  return e;
}

std::pair<int, int> milieu(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
}  // namespace

Clavier::Clavier(Jeu& j) : j_(j) {}

std::optional<std::pair<int, int>> Clavier::point(Fenetre& f, const Controle& c) const {
  const Rect e = intersection(c.ecran(), {0, 0, f.r.w, f.r.h});
  if (e.w <= 0 || e.h <= 0) return std::nullopt;
  const auto& confinement = const_cast<Jeu&>(j_).bureau().confinement();
  const auto atteint = [&](int x, int y) {
    return f.sous(x, y) == &c && (!confinement || confinement->contient(f.r.x + x, f.r.y + y));
  };
  // The middle first, where a player would press; else the first point of the control left uncovered.
  if (const auto [x, y] = milieu(e); atteint(x, y)) return std::pair{f.r.x + x, f.r.y + y};
  constexpr int PAS = 3;
  for (int y = e.y; y < e.y + e.h; y += PAS)
    for (int x = e.x; x < e.x + e.w; x += PAS)
      if (atteint(x, y)) return std::pair{f.r.x + x, f.r.y + y};
  return std::nullopt;
}

std::vector<Controle*> Clavier::places() {
  Fenetre* f = j_.bureau().active();
  if (!f) return {};
  const bool principale = f == &j_.principale;
  // In the main window the room's places come first, then the column's, top to bottom.
  const std::vector<const Controle*> colonne = [&] {
    std::vector<const Controle*> v{j_.sac};
    v.insert(v.end(), j_.poche.begin(), j_.poche.end());
    for (const Controle* c : {j_.fermer_sac, j_.sortie, f->trouver("zone_pub"), j_.disquette, j_.label_score})
      v.push_back(c);
    return v;
  }();
  struct Rang {
    int groupe, ligne, x;
    Controle* c;
  };
  std::vector<Rang> rangs;
  for (const auto& p : f->controles()) {
    Controle& c = *p;
    if (!c.montre() || !c.actif || !(c.sur_appui || c.sur_clic) || parmi(c.nom, DECOR)) continue;
    if (!point(*f, c)) continue;
    const auto [x, y] = milieu(c.ecran());
    const auto dans_colonne = std::find(colonne.begin(), colonne.end(), &c);
    if (principale && dans_colonne != colonne.end())
      rangs.push_back({1, static_cast<int>(dans_colonne - colonne.begin()), 0, &c});
    else
      rangs.push_back({0, y / HAUTEUR_RANG, x, &c});
  }
  std::stable_sort(rangs.begin(), rangs.end(), [](const Rang& a, const Rang& b) {
    return std::tie(a.groupe, a.ligne, a.x) < std::tie(b.groupe, b.ligne, b.x);
  });
  std::vector<Controle*> v;
  for (const Rang& r : rangs) v.push_back(r.c);
  return v;
}

Controle* Clavier::place() {
  Fenetre* f = j_.bureau().active();
  if (!place_ || fenetre_ != f) return nullptr;
  const auto& cs = f->controles();
  const bool la = std::any_of(cs.begin(), cs.end(), [&](const auto& p) { return p.get() == place_; });
  return la && place_->montre() && place_->actif ? place_ : nullptr;
}

std::string Clavier::nom(const Fenetre& f, const Controle& c) const {
  std::string n = &f == &j_.principale ? nom_dans_la_principale(c) : nom_d_image(f, c);
  if (n.empty() && (c.genre == Genre::label || c.genre == Genre::zone_texte)) n = c.texte;
  std::replace_if(
      n.begin(), n.end(), [](char x) { return x == '\r' || x == '\n'; }, ' ');
  // The names are written as a sentence would hold them ("le tas de gravats"); alone, they open on a capital.
  if (!n.empty() && n[0] >= 'a' && n[0] <= 'z') n[0] = static_cast<char>(n[0] - 'a' + 'A');
  return n;
}

std::string Clavier::nom_dans_la_principale(const Controle& c) const {
  const Textes& t = j_.dialogues();
  const Etat& e = j_.etat();
  if (c.nom == "zone") return t.nom_de_zone(e.salle, c.index, static_cast<const Drapeaux::Tableau&>(e.drapeaux));
  for (std::size_t i = 0; i < j_.poche.size(); ++i)
    if (&c == j_.poche[i]) {
      const int o = e.poches.dans(i);
      return o != 0 ? t.nom_d_objet(o) : t.nom_de_lieu(lieu::POCHE_VIDE);
    }
  if (&c == j_.label_score) return t.nom_de_lieu(lieu::PIECES) + " : " + c.texte;
  const std::pair<const Controle*, int> lieux[] = {
      {j_.sortie, lieu::SORTIE}, {j_.disquette, lieu::OUTILS}, {j_.sac, lieu::SAC}, {j_.fermer_sac, lieu::FERMER_SAC}};
  for (const auto& [controle, l] : lieux)
    if (&c == controle) return t.nom_de_lieu(l);
  return c.nom == "zone_pub" ? t.nom_de_lieu(lieu::AIDE) : "";
}

// The other windows' places that no caption names: the toolbox's slots and ways out, the challenges',
// the ending's.
std::string Clavier::nom_d_image(const Fenetre& f, const Controle& c) const {
  const Textes& t = j_.dialogues();
  if (c.nom == "ep" && c.index >= 0 && c.index < 6) {
    // The challenges' own titles, as their windows' captions give them.
    static const char* const EPREUVES[] = {"Les Mots Mélangés",    "Chassez l'Intruse",    "La Musique des Mots",
                                           "Le Nombre Mystérieux", "Les Familles de Mots", "Les Expressions Animales"};
    return EPREUVES[c.index];
  }
  if (c.nom == "sauver_jeu" || c.nom == "charger_jeu") {
    const int id = c.nom == "sauver_jeu" ? texte::NOM_SAUVER : texte::NOM_CHARGER;
    std::string n = t.texte(id) + " " + std::to_string(c.index + 1);
    // What the slot holds, as its preview says it.
    const Controle* apercu = const_cast<Fenetre&>(f).trouver("apercu", c.index);
    if (apercu && !apercu->texte.empty()) n += " : " + apercu->texte;
    return n;
  }
  if (f.nom == "chargement") {
    if (c.nom == "continuer") return t.texte(texte::NOM_RETOUR_AU_JEU);
    if (c.nom == "fin") return t.texte(texte::NOM_QUITTER);
    return {};
  }
  if (c.nom == "quitter_fin") return t.texte(texte::NOM_QUITTER);
  if (c.nom == "rejouer") return t.texte(texte::NOM_ENCORE);
  if (c.nom == "retour" || c.nom == "fin_lettre" || c.nom == "fin_musique") return t.texte(texte::NOM_RETOUR_TEMPLE);
  if (c.nom == "continuer" || c.nom == "encore_musique") return t.texte(texte::NOM_ENCORE);
  return {};
}

std::string Clavier::nom_montre() const {
  const auto it = dessins_.find(fenetre_);
  if (!place_ || it == dessins_.end() || !it->second.nom->visible) return {};
  return it->second.nom->texte;
}

// The plaque fits its text, within the window.
int Clavier::largeur_plaque(const Fenetre& f, const Controle& plaque) {
  constexpr int MARGE = 16;
  return std::min(f.r.w - 2 * plaque.r.x, MARGE + j_.bureau().polices().largeur_texte(plaque.texte, plaque.police));
}

Clavier::Dessin& Clavier::dessin(Fenetre& f) {
  Dessin& d = dessins_[&f];
  if (d.cadre) return d;
  d.cadre = &f.ajouter("cadre_clavier", -1, Genre::boite_image, {0, 0, f.r.w, f.r.h});
  d.cadre->visible = d.cadre->actif = false;
  // Just above the main window's text line, at its left end; at the bottom left of the others.
  const int haut = &f == &j_.principale ? j_.textes->r.y - 26 : f.r.h - 28;
  d.nom = &f.ajouter("nom_clavier", -1, Genre::label, {8, haut, 0, 20});
  d.nom->couche = 1;
  d.nom->fond = rgb(40, 28, 10);
  d.nom->couleur = rgb(255, 230, 150);
  d.nom->police = {10, true};
  d.nom->alignement = Alignement::centre;
  d.nom->visible = d.nom->actif = false;
  return d;
}

void Clavier::montrer(Fenetre& f, Controle& c) {
  if (fenetre_ && fenetre_ != &f) cacher();
  fenetre_ = &f;
  place_ = &c;
  if (const auto p = point(f, c)) {
    j_.curseur().placer(p->first, p->second);
    // The pointer comes over the place as the mouse would, from the window's corner, as if across
    // its background: a window that explains what lies under the pointer (the temple's board)
    // explains each place in turn.
    Evenement coin{Evenement::Type::mouvement, f.r.x, f.r.y}, m{Evenement::Type::mouvement, p->first, p->second};
    coin.temps = m.temps = j_.plateforme().millisecondes();
    coin.clavier = m.clavier = true;
    j_.bureau().injecter({coin, m});
  }
  Dessin& d = dessin(f);
  Image im(f.r.w, f.r.h, TRANSPARENT);
  encadrer(im, c.ecran());
  d.cadre->image = std::move(im);
  d.cadre->visible = true;
  f.devant(*d.cadre);

  std::string n = nom(f, c);
  if (n.empty()) {
    // A place not named yet still says where it stands among the others.
    const auto l = places();
    const auto k = std::find(l.begin(), l.end(), &c) - l.begin();
    n = std::to_string(k + 1) + " / " + std::to_string(l.size());
  }
  d.nom->texte = n;
  d.nom->r.w = largeur_plaque(f, *d.nom);
  d.nom->visible = true;
  f.devant(*d.nom);
  j_.bureau().repeindre();
  j_.plateforme().annoncer(n);
  if (j_.reglages().voix) j_.plateforme().parler(n);
}

void Clavier::cacher() {
  if (const auto it = dessins_.find(fenetre_); it != dessins_.end()) {
    it->second.cadre->visible = false;
    it->second.nom->visible = false;
    j_.bureau().repeindre();
  }
  place_ = nullptr;
  fenetre_ = nullptr;
}

void Clavier::aller(int pas) {
  Fenetre* f = j_.bureau().active();
  const auto l = places();
  if (!f || l.empty()) {
    cacher();
    return;
  }
  const auto n = static_cast<int>(l.size());
  const auto it = std::find(l.begin(), l.end(), place());
  const int k = it == l.end() ? (pas > 0 ? 0 : n - 1) : ((static_cast<int>(it - l.begin()) + pas) % n + n) % n;
  montrer(*f, *l[static_cast<std::size_t>(k)]);
}

bool Clavier::question() const {
  return j_.session().question_en_cours != 0 || const_cast<Jeu&>(j_).bureau().attend_un_appui() != nullptr;
}

void Clavier::presser(int bouton) {
  Bureau& b = j_.bureau();
  Fenetre* f = b.active();
  if (!f) return;
  std::optional<std::pair<int, int>> p;
  if (Controle* c = place()) p = point(*f, *c);
  // A question or a scene that waits takes the press wherever the mouse may be: the middle of where
  // it is held, or of the window.
  if (!p && question()) p = milieu(b.confinement() ? intersection(*b.confinement(), f->r) : f->r);
  if (!p) {
    // Nothing reached yet: Enter starts where Tab would.
    aller(1);
    return;
  }
  const std::uint64_t t = j_.plateforme().millisecondes();
  b.injecter(
      {bouton_clavier(Evenement::Type::appui, *p, bouton, t), bouton_clavier(Evenement::Type::relache, *p, bouton, t)});
}

bool Clavier::sur_une_poche() {
  Controle* c = place();
  return c && std::find(j_.poche.begin(), j_.poche.end(), c) != j_.poche.end();
}

bool Clavier::prendre_poche(int i) {
  if (j_.bureau().active() != &j_.principale || question()) return false;
  // The hand's remark does not say what it holds: the screen reader is told.
  if (const std::string& nom = j_.dialogues().nom_d_objet(j_.etat().poches.dans(static_cast<std::size_t>(i)));
      !nom.empty())
    j_.plateforme().annoncer(nom);
  const std::uint64_t t = j_.plateforme().millisecondes();
  const auto poche = milieu(j_.poche[static_cast<std::size_t>(i)]->ecran());
  const Evenement appui = bouton_clavier(Evenement::Type::appui, poche, GAUCHE, t);
  const Evenement relache = bouton_clavier(Evenement::Type::relache, poche, GAUCHE, t);
  if (j_.inventaire->visible) {
    j_.bureau().injecter({appui, relache});
    return true;
  }
  // The bag opens first, as the mouse would open it; an object in hand goes back there.
  const auto sac = milieu(j_.sac->ecran());
  j_.bureau().injecter({bouton_clavier(Evenement::Type::appui, sac, GAUCHE, t),
                        bouton_clavier(Evenement::Type::relache, sac, GAUCHE, t), appui, relache});
  return true;
}

bool Clavier::echap() {
  const bool principale = j_.bureau().active() == &j_.principale;
  if (principale && j_.session().objet_en_main != 0 && j_.session().question_en_cours == 0) {
    j_.ranger_objet();
    return true;
  }
  if (principale && j_.inventaire->visible && !question()) {
    const auto p = milieu(j_.fermer_sac->ecran());
    const std::uint64_t t = j_.plateforme().millisecondes();
    j_.bureau().injecter(
        {bouton_clavier(Evenement::Type::appui, p, GAUCHE, t), bouton_clavier(Evenement::Type::relache, p, GAUCHE, t)});
    return true;
  }
  if (!place_) return false;
  cacher();
  return true;
}

bool Clavier::garde_par_la_fenetre(const Evenement& e) {
  Fenetre* f = j_.bureau().active();
  // A window that reads the key itself keeps it, unless the player has moved to one of its buttons.
  return f && f->garde_touche && f->garde_touche(e) && !place();
}

bool Clavier::touche(const Evenement& e) {
  const int t = e.touche;
  switch (t) {
    case touches::MAJUSCULE:
      majuscule_ = true;
      return false;
    case touches::TABULATION:
      aller(majuscule_ ? -1 : 1);
      return true;
    case touches::FLECHE_DROITE:
    case touches::FLECHE_BAS:
      aller(1);
      return true;
    case touches::FLECHE_GAUCHE:
    case touches::FLECHE_HAUT:
      aller(-1);
      return true;
    case touches::ENTREE:
      if (garde_par_la_fenetre(e)) return false;
      if (!e.repetition) presser(GAUCHE);
      return true;
    case 'O':
    case 'N':
      // A question's answer; on a pocket, O asks what its object is (the mouse's right button).
      if (!question() && !sur_une_poche()) return false;
      if (!e.repetition) presser(t == 'O' ? DROIT : GAUCHE);
      return true;
    case touches::ECHAP:
      return echap();
    default:
      break;
  }
  int poche = 0;
  if (chiffre_de_poche(t, poche) && !e.repetition && !garde_par_la_fenetre(e)) return prendre_poche(poche);
  return false;
}

bool Clavier::filtrer(const Evenement& e) {
  switch (e.type) {
    case Evenement::Type::touche:
      if (!touche(e)) return false;
      au_clavier_ = true;
      return true;
    case Evenement::Type::touche_relachee:
      if (e.touche == touches::MAJUSCULE) majuscule_ = false;
      return false;
    case Evenement::Type::appui:
      // The mouse is back: the keyboard's frame would point elsewhere than the player.
      if (e.clavier) return false;
      au_clavier_ = false;
      if (place_) cacher();
      return false;
    default:
      return false;
  }
}

void Clavier::annoncer_changements(Fenetre& f) {
  for (const auto& p : f.controles()) {
    const Controle& c = *p;
    if (c.genre != Genre::label || !parmi(c.nom, REMARQUES) || !c.montre()) continue;
    std::string& dit = annonces_[&c];
    if (dit == c.texte) continue;
    dit = c.texte;
    if (!dit.empty()) j_.plateforme().annoncer(a_dire(dit));
  }
}

void Clavier::avant_present() {
  Fenetre* f = j_.bureau().active();
  if (!f) return;
  const auto& cs = f->controles();
  const bool la =
      place_ && fenetre_ == f && std::any_of(cs.begin(), cs.end(), [&](const auto& p) { return p.get() == place_; });
  if (place_ && !la) {
    // The place went (another room, a window closed): its frame goes with it, within this frame.
    if (const auto it = dessins_.find(fenetre_); it != dessins_.end())
      it->second.cadre->visible = it->second.nom->visible = false;
    place_ = nullptr;
    fenetre_ = nullptr;
  } else if (place_) {
    // While it is hidden for a moment (a blink) or the mouse is held away from it (the bag open), the
    // place waits unframed.
    dessin(*f).cadre->visible = place() && point(*f, *place_).has_value();
  }
  annoncer_changements(*f);
  dire_les_touches_d_une_question(*f);
}

// The question says which mouse button answers; a player on the keyboard is told the keys, once a question.
void Clavier::dire_les_touches_d_une_question(Fenetre& f) {
  const bool question = j_.session().question_en_cours != 0;
  if (question == std::exchange(question_vue_, question)) return;
  const std::string& t = j_.dialogues().texte(texte::CLAVIER_OUI_NON);
  if (!question) {
    for (auto& [fenetre, d] : dessins_)
      if (d.nom->texte == t) d.nom->visible = false;
    return;
  }
  if (!au_clavier_) return;
  Dessin& d = dessin(f);
  d.nom->texte = t;
  d.nom->r.w = largeur_plaque(f, *d.nom);
  d.nom->visible = true;
  f.devant(*d.nom);
  j_.plateforme().annoncer(t);
}

Clavier& installer_clavier(Jeu& j) {
  auto c = std::make_shared<Clavier>(j);
  j.secondaires.possessions.push_back(c);
  j.bureau().filtre = [p = c.get()](const Evenement& e) { return p->filtrer(e); };
  j.bureau().avant_present = [p = c.get()] { p->avant_present(); };
  return *c;
}

}  // namespace vorgal
