// Room 4: Vorgal's library, entered from the living room.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "rooms/salles.h"
#include "rooms/script.h"
#include "rooms/zones.h"

namespace vorgal::biblio {

void alminias_anime(Jeu& j);
void tayakout_anime(Jeu& j);
void bodislav_anime(Jeu& j);
void pentagramme_anime(Jeu& j);
void dictionnaire_anime(Jeu& j);
void temple_anime(Jeu& j);
void code_chiffre(Jeu& j, float x);

namespace {

using namespace drapeau;

constexpr int CAUTION = bourse::CAUTION, RANCON = bourse::RANCON, PIECES_DU_RAT = bourse::TROU_DU_RAT;
constexpr int BON_CODE = 255;

constexpr Ligne SCENE[] = {
    {PORTE_RAYONNAGE, Si::egal, 1, pieces::PORTE_DU_RAYONNAGE_OUVERTE, 58, Trace::opaque},
};

constexpr Bande OUVERTURE_DU_TROU{pieces::TROU_QUI_S_OUVRE, Trace::opaque};
constexpr Bande ALMINIAS{pieces::ALMINIAS, Trace::calque};
constexpr Bande TAYAKOUT_COMPTE{pieces::TAYAKOUT, Trace::opaque};
constexpr Bande BODISLAV{pieces::BODISLAV, Trace::opaque, 1};
// The pentagram's frames are larger than its zone: it takes each one's size so that it is seen whole.
constexpr Bande PENTAGRAMME{pieces::PENTAGRAMME, Trace::calque, 0, true};
// Window measurement units per screen pixel: the main window works in pixels.
constexpr float UNITES_PAR_PIXEL = 1;

// One remark per shelf: the text is the zone index plus the offset.
constexpr Plage DECORS[] = {
    {5, 36, 188},
    {38, 49, 188},
    {51, 53, 188},
};

// The open lectern's overlay is larger than the closed lectern's zone: the
// zone takes the overlay's size so that it is seen whole, and gets its own back on closing.
// Once the stone wedges it, the lectern stays open, and empty.
void pupitre_ouvert(Script& s) {
  s.placer(54, 173, 205);
  s.taille(54, 70, 72);
  s.devant(54);
  s.calque(s.d[PUPITRE_CALE] == 0 ? pieces::PUPITRE_OUVERT : pieces::PUPITRE_CALE_VIDE, 54);
}
void tiroir_ouvert(Script& s) {
  if (s.d[CLE_PRISE] == 0)
    s.piece(pieces::TIROIR_OUVERT_AVEC_CLE, 59);  // the key inside
  else
    s.piece(pieces::TIROIR_OUVERT_VIDE, 59);
}
void porte_de_bodislav_ouverte(Script& s) {
  s.calque(pieces::PORTE_DE_BODISLAV_OUVERTE, 67);
  s.montrer(68);
  s.devant(68);
}

// The Dictionary of Magic, once awake: each letter of the spell known shows a little more of it.
void donner_le_sort(Script& s) {
  if (!s.place_dans_le_sac()) return;
  s.texte(460);
  dictionnaire_anime(s.j);
  s.ramasser(objet::SORT);
  s.d[DICTIONNAIRE] = 2;
}
void dictionnaire(Script& s) {
  const auto& d = s.d;
  if (d[DICTIONNAIRE] == 0) return s.texte(238);
  if (d[DICTIONNAIRE] == 2) return s.texte(461);
  const int premiere = d[PREMIERE_LETTRE], seconde = d[SECONDE_LETTRE];
  if (premiere == 1 && seconde == 1) return donner_le_sort(s);
  s.texte(premiere == 1 ? 458 : seconde == 1 ? 459 : 457);
  dictionnaire_anime(s.j);
}

// The lectern hides a gem, but shuts by itself.
void pupitre(Script& s) {
  auto& d = s.d;
  if (d[PUPITRE_CALE] == 1) return s.texte(276);
  if (d[PUPITRE] == 0) {
    pupitre_ouvert(s);
    d[PUPITRE] = 1;
    s.son_exact("pppp");
    s.texte(242);
  } else {
    d[PUPITRE] = 0;
    s.effacer(54);
    s.placer(54, 179, 243);
    s.son_exact("ff");
    s.taille(54, 61, 32);
    s.texte(243);
  }
}

void miroir(Script& s) {
  s.texte(244);
  s.son("pp");
}

// The door of the Temple du Savoir: the challenge board.
void temple(Script& s) {
  temple_anime(s.j);
  s.j.session().titre_fenetre = s.j.titre();
  if (s.j.secondaires.montrer_feuille_epreuves) s.j.secondaires.montrer_feuille_epreuves();
}

void porte_du_rayonnage(Script& s) {
  auto& d = s.d;
  if (d[PORTE_RAYONNAGE] == 0) {
    d[PORTE_RAYONNAGE] = 1;
    s.son_exact("pppp");
    s.piece(pieces::PORTE_DU_RAYONNAGE_OUVERTE, 58);
    s.texte(245);
  } else {
    d[PORTE_RAYONNAGE] = 0;
    s.son_exact("ff");
    s.effacer(58);
    s.texte(246);
  }
}

// The drawer's key is lent against a deposit.
void emprunter_la_cle(Script& s) {
  if (!s.place_dans_le_sac()) return;
  if (!s.peut_payer(CAUTION)) return s.texte(247);
  s.pieces(-CAUTION);
  s.prendre(CLE_PRISE, 1, pieces::TIROIR_OUVERT_VIDE, 59, 248, objet::PETITE_CLE_ROUILLEE);
}
void tiroir(Script& s) {
  auto& d = s.d;
  if (d[TIROIR] == 0) {
    d[TIROIR] = 1;
    s.son_exact("pppp");
    tiroir_ouvert(s);
    s.texte(d[CLE_PRISE] == 0 ? 250 : 251);
  } else if (d[CLE_PRISE] == 0) {
    emprunter_la_cle(s);
  } else {
    d[TIROIR] = 0;
    s.effacer(59);
    s.texte(249);
    s.son_exact("ff");
  }
}

// The hole: Alminias, Elfiria's brother, looks out and stays until pressed, the cursor hidden and held on him.
void trou(Script& s) {
  auto& d = s.d;
  d[ALMINIAS_TROUVE] = 1;
  s.son("e");
  s.jouer(OUVERTURE_DU_TROU, 60, "01234432100123443210", [&] { s.attendre(100); });
  s.effacer(60);
  s.montrer(61);
  s.devant(61);
  if (d[ALMINIAS_LIBRE] == 0) {
    s.calque(pieces::ALMINIAS_CAPTIF, 61);
    s.texte(252);  // fetch Tayakout
    s.son_exact("s");
  } else {
    s.texte(254);  // the code times 3, plus 57
    alminias_anime(s.j);
  }
  s.bloquer(61);
  s.fini = true;
}

void alminias_rentre(Script& s) {
  s.liberer();
  s.cacher(61);
  s.derriere(61);
  s.effacer(61);
  s.texte(s.d[ALMINIAS_LIBRE] == 0 ? 253 : 255);
}

// Tayakout, master of the gaols, frees Alminias for a ransom, and stays until pressed.
void tayakout_vient(Script& s) {
  auto& d = s.d;
  d[TAYAKOUT] = 1;
  if (d[ALMINIAS_LIBRE] != 0) {
    s.texte(261);
  } else if (!s.peut_payer(RANCON)) {
    s.texte(257);
  } else {
    s.texte(259);
    s.pieces(-RANCON);
    d[ALMINIAS_LIBRE] = 1;
  }
  tayakout_anime(s.j);
  s.fini = true;
}
void tayakout_repart(Script& s) {
  s.d[TAYAKOUT] = 0;
  s.effacer(62);
  s.placer(62, 420, 334);
  s.taille(62, 40, 26);
  s.liberer();
  s.texte(s.d[ALMINIAS_LIBRE] == 0 ? 258 : 260);
}
void tayakout(Script& s) {
  const auto& d = s.d;
  if (d[ALMINIAS_TROUVE] == 0) {
    s.texte(256);
    return s.son("o");
  }
  if (d[TAYAKOUT] == 0) return tayakout_vient(s);
  tayakout_repart(s);
}

// The rat hole: coins at the third press.
void trou_du_rat(Script& s) {
  auto& d = s.d;
  s.texte(262 + d[TROU_DU_RAT]);
  if (d[TROU_DU_RAT] == 2) {
    s.pieces(PIECES_DU_RAT);
    s.ramasser_pieces();
    d[TROU_DU_RAT] = 3;
    return;
  }
  s.son("pp");
  if (d[TROU_DU_RAT] < 2) d[TROU_DU_RAT] += 1;
}

// Bodislav, prince of the pentagram, asks for the code on a row of digits.
void bodislav(Script& s) {
  bodislav_anime(s.j);
  s.j.session().texte_travail.clear();
  if (s.d[CODE] != 0) return s.texte(267);
  s.montrer(65);
  pentagramme_anime(s.j);
  s.devant(65);
  s.montrer(66);
  s.piece(pieces::RANGEE_DE_CHIFFRES, 66);
  s.devant(66);
  s.texte(266);
  s.bloquer(66);
}

void porte_de_bodislav(Script& s) {
  if (s.d[CODE] != 0) return;
  s.texte(271);
  s.son_exact("tt");
}

void regarder(Script& s) {
  switch (s.index) {
    case 0:  // back to the living room
      return s.passage(191, 0, 56, salle::SALON);
    case 1:
    case 2:
    case 3:
    case 4:
      return s.texte(192);
    case 37:  // the blank book
      return s.texte(s.d[CITRON] == 0 ? 225 : 594);
    case 50:
      return dictionnaire(s);
    case 54:
      return pupitre(s);
    case 55:
    case 56:
      return miroir(s);
    case 57:
      return temple(s);
    case 58:  // the bookcase door
      return porte_du_rayonnage(s);
    case 59:
      return tiroir(s);
    case 60:
      return trou(s);
    case 61:  // Alminias goes back into his hole
      return alminias_rentre(s);
    case 62:
      return tayakout(s);
    case 63:
      return trou_du_rat(s);
    case 64:
      return bodislav(s);
    case 66:  // the keypad
      return code_chiffre(s.j, s.x);
    case 67:
      return porte_de_bodislav(s);
    case 68:  // the open door
      return s.passage(272, 68, 56, salle::COULOIR);
    default:
      return;
  }
}

// The alarm clock wakes the Dictionary up.
void reveiller_le_dictionnaire(Script& s) {
  if (s.d[DICTIONNAIRE] != 0) return s.texte(279);
  s.lacher(objet::REVEIL);
  s.d[DICTIONNAIRE] = 1;
  s.texte(277);
  s.son_exact("v");
  dictionnaire_anime(s.j);
  s.fait = true;
}

// The flat stone wedges the open lectern: the gem can be taken.
void caler_le_pupitre(Script& s) {
  auto& d = s.d;
  if (d[PUPITRE_CALE] == 1) return;
  if (d[PUPITRE] == 0) return s.texte(274);
  s.lacher(objet::PIERRE);
  d[PUPITRE_CALE] = 1;
  pupitre_ouvert(s);
  s.texte(275);
  s.fait = true;
  s.ramasser(objet::PIERRE_PRECIEUSE);
}

// Lemon juice on the blank book: its hidden writing shows.
void lire_le_livre(Script& s) {
  s.fait = true;
  s.d[CITRON] = 1;
  s.lacher(objet::JUS_DE_CITRON);
  s.texte(595);
  s.son("r");
}

void utiliser(Script& s) {
  switch (s.index) {
    case 50:
      if (s.avec(objet::REVEIL)) reveiller_le_dictionnaire(s);
      return;
    case 54:
      if (s.avec(objet::PIERRE)) caler_le_pupitre(s);
      return;
    case 34:  // "Les qualités de Vorgal": a blank page too, where a child tries the lemon first
      if (s.avec(objet::JUS_DE_CITRON)) s.texte(466);
      return;
    case 36:
    case 37:
    case 38:
      if (s.avec(objet::JUS_DE_CITRON)) lire_le_livre(s);
      return;
    default:
      return;
  }
}

const Salle SALLE{DECORS, utiliser, regarder};

int valeur(const std::string& chiffres) {
  int v = 0;
  std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), v);
  return v;
}

// The third digit: the keypad goes, and the door opens on the right code.
void code_complet(Script& s) {
  Jeu& j = s.j;
  auto& d = s.d;
  j.laisser_passer();
  s.attendre(400);
  s.liberer();
  s.cacher(66);
  s.cacher(65);
  j.bureau().repeindre();
  if (valeur(s.j.session().texte_travail) == BON_CODE) {
    d[CODE] = 3;
    s.texte(269);
    porte_de_bodislav_ouverte(s);
    s.son_exact("ppp");
    return;
  }
  // A wrong code leaves nothing on the wall: its digits go with the keypad.
  copier(j.planches().decor(), {380, 300, 60, 23}, *j.principale.fond, 380, 300);
  j.bureau().repeindre();
  d[CODE] = 0;
  s.texte(268);
  s.son("f");
}

}  // namespace

void alminias_anime(Jeu& j) {
  Script s(j);
  s.son("d");
  s.jouer(ALMINIAS, 61, "0121210", [&] { s.attendre(200); });
}

void tayakout_anime(Jeu& j) {
  Script s(j);
  s.devant(62);
  s.placer(62, 330, 230);
  s.jouer(TAYAKOUT_COMPTE, 62, "012121210", [&] { s.attendre(200); });
  s.son("d");
  s.bloquer(62);
}

void bodislav_anime(Jeu& j) {
  Script s(j);
  s.son_exact("fff");
  s.jouer(BODISLAV, 64, "12321213121", [&] { s.attendre(125); });
}

void pentagramme_anime(Jeu& j) {
  Script s(j);
  s.jouer(PENTAGRAMME, 65, "0123", [&] {
    j.bureau().repeindre();
    s.attendre(100 + s.hasard(100));
  });
}

void dictionnaire_anime(Jeu& j) {
  Script s(j);
  for (int fois = 0; fois < 4; ++fois) {
    s.piece(pieces::DICTIONNAIRE_BRILLANT, 50);
    s.attendre(100);
    s.effacer(50);
    j.bureau().repeindre();
    s.attendre(100);
  }
}

void temple_anime(Jeu& j) {
  Script s(j);
  s.son_exact("v");
  for (int fois = 0; fois < 4; ++fois) {
    s.piece(pieces::PORTE_DU_TEMPLE_BRILLANTE, 57);
    s.attendre(150);
    s.effacer(57);
    s.attendre(150);
  }
}

void code_chiffre(Jeu& j, float x) {
  Script s(j);
  auto& d = s.d;
  if (d[CODE] > 2) return;  // the keypad is gone once the code is accepted
  const int chiffre = std::clamp(static_cast<int>(std::floor((x / UNITES_PAR_PIXEL - 4) / 20)), 0, 9);
  const char c = static_cast<char>('0' + chiffre);
  // The digit goes up on the wall, in the next of the three places.
  if (!j.principale.fond) j.principale.fond = j.planches().decor();
  const Piece& p = pieces::CHIFFRE_SUR_LE_MUR[static_cast<std::size_t>(chiffre)];
  copier(j.planches().sprites(), {p.x1, p.y1, p.largeur(), p.hauteur()}, *j.principale.fond, 380 + 20 * d[CODE], 300);
  j.bureau().repeindre();
  s.litteral(j.dialogues().texte(270) + c + ".");
  if (d[CODE] == 0) {
    d[CODE] = 1;
    s.j.session().texte_travail = std::string(1, c);
  } else if (d[CODE] == 1) {
    d[CODE] = 2;
    s.j.session().texte_travail += c;
  } else {
    s.j.session().texte_travail += c;
    code_complet(s);
  }
}

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  const auto& d = s.d;
  if (d[PUPITRE] == 1) pupitre_ouvert(s);
  if (d[TIROIR] == 1) tiroir_ouvert(s);
  s.scene(SCENE);
  s.cacher(61);
  s.cacher(65);
  s.cacher(66);
  if (d[CODE] == 0)
    s.cacher(68);
  else
    porte_de_bodislav_ouverte(s);
  temple_anime(j);
}

namespace {
// The flags this room's content moves, with their highest value; the zones that take an object.
constexpr DrapeauDeSalle DRAPEAUX[] = {
    {drapeau::PUPITRE, 1},        {drapeau::PORTE_RAYONNAGE, 1}, {drapeau::TIROIR, 1},   {drapeau::CLE_PRISE, 1},
    {drapeau::ALMINIAS_LIBRE, 1}, {drapeau::ALMINIAS_TROUVE, 1}, {drapeau::TAYAKOUT, 1}, {drapeau::TROU_DU_RAT, 3},
    {drapeau::CODE, 3},           {drapeau::CITRON, 1}};
constexpr UsageDeSalle USAGES[] = {{36, objet::JUS_DE_CITRON},
                                   {37, objet::JUS_DE_CITRON},
                                   {38, objet::JUS_DE_CITRON},
                                   {54, objet::PIERRE},
                                   {50, objet::REVEIL}};
constexpr PassageDeSalle PASSAGES[] = {{salle::COULOIR, drapeau::CODE, 3}};
}  // namespace

// Listed in the rooms' table (rooms/registre.cpp).
extern const ModuleSalle MODULE{
    .numero = salle::BIBLIO,
    .titre = "La Bibliothèque de Vorgal",
    .ou = "dans la Bibliothèque de Vorgal",
    .nom_court = "Bibliothèque",
    .retour = salle::SALON,
    .texte_entree = 700,
    .zones = zones_de_salle::SALLE_4,
    .clic_zone = clic_zone,
    .scene = scene,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
    .pave = {66, "255"},
    .passages = PASSAGES,
};

}  // namespace vorgal::biblio
