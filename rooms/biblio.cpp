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

constexpr int CAUTION = 137, RANCON = 183, PIECES_DU_RAT = 107;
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

void regarder(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 0:  // back to the living room
      s.passage(191, 0, 56, 3);
      break;
    case 1:
    case 2:
    case 3:
    case 4:
      s.texte(192);
      break;
    case 37:  // the blank book
      s.texte(d[CITRON] == 0 ? 225 : 594);
      break;
    case 50:  // the Dictionary of Magic
      if (d[DICTIONNAIRE] == 2) {
        s.texte(461);
      } else if (d[DICTIONNAIRE] == 1) {
        // Each letter of the spell known shows a little more of it.
        const int premiere = d[PREMIERE_LETTRE], seconde = d[SECONDE_LETTRE];
        if (premiere == 0 && seconde == 0) {
          s.texte(457);
          dictionnaire_anime(s.j);
        } else if (premiere == 1 && seconde == 0) {
          s.texte(458);
          dictionnaire_anime(s.j);
        } else if (seconde == 1 && premiere == 0) {
          s.texte(459);
          dictionnaire_anime(s.j);
        } else if (premiere == 1 && seconde == 1) {
          if (!s.place_dans_le_sac()) break;
          s.texte(460);  // the spell
          dictionnaire_anime(s.j);
          s.ramasser(1, 3, objet::SORT);
          d[DICTIONNAIRE] = 2;
        }
      } else if (d[DICTIONNAIRE] == 0) {
        s.texte(238);
      }
      break;
    case 54:  // the lectern hides a gem, but shuts by itself
      if (d[PUPITRE_CALE] == 1) {
        s.texte(276);
      } else if (d[PUPITRE] == 0) {
        pupitre_ouvert(s);
        d[PUPITRE] = 1;
        s.son_exact("pppp");
        s.texte(242);
      } else if (d[PUPITRE] == 1) {
        d[PUPITRE] = 0;
        s.effacer(54);
        s.placer(54, 179, 243);
        s.son_exact("ff");
        s.taille(54, 61, 32);
        s.texte(243);
      }
      break;
    case 55:
    case 56:  // the mirror
      s.texte(244);
      s.son("pp");
      break;
    case 57:  // the door of the Temple du Savoir: the challenge board
      temple_anime(s.j);
      s.j.session().titre_fenetre = s.j.titre();
      if (s.j.secondaires.montrer_feuille_epreuves) s.j.secondaires.montrer_feuille_epreuves();
      break;
    case 58:  // the bookcase door
      if (d[PORTE_RAYONNAGE] == 0) {
        d[PORTE_RAYONNAGE] = 1;
        s.son_exact("pppp");
        s.piece(pieces::PORTE_DU_RAYONNAGE_OUVERTE, 58);
        s.texte(245);
      } else if (d[PORTE_RAYONNAGE] == 1) {
        d[PORTE_RAYONNAGE] = 0;
        s.son_exact("ff");
        s.effacer(58);
        s.texte(246);
      }
      break;
    case 59:  // the drawer: its key is lent against a deposit
      if (d[CLE_PRISE] == 1 && d[TIROIR] == 1) {
        d[TIROIR] = 0;
        s.effacer(59);
        s.texte(249);
        s.son_exact("ff");
        break;
      }
      if (d[CLE_PRISE] == 0 && d[TIROIR] == 1) {
        if (!s.place_dans_le_sac()) break;
        if (!s.peut_payer(CAUTION)) {
          s.texte(247);
        } else {
          s.pieces(-CAUTION);
          s.texte(248);
          s.piece(pieces::TIROIR_OUVERT_VIDE, 59);
          d[CLE_PRISE] = 1;
          s.ramasser(7, 1, objet::PETITE_CLE_ROUILLEE);
        }
      }
      if (d[TIROIR] == 0) {
        d[TIROIR] = 1;
        s.son_exact("pppp");
        tiroir_ouvert(s);
        s.texte(d[CLE_PRISE] == 0 ? 250 : 251);
      }
      break;
    case 60:  // the hole: Alminias, Elfiria's brother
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
      // He stays until pressed: cursor hidden and held on him.
      s.bloquer(61);
      s.fini = true;
      break;
    case 61:  // Alminias goes back into his hole
      s.liberer();
      s.cacher(61);
      s.derriere(61);
      s.effacer(61);
      s.texte(d[ALMINIAS_LIBRE] == 0 ? 253 : 255);
      break;
    case 62:  // Tayakout, master of the gaols
      if (d[ALMINIAS_TROUVE] == 0) {
        s.texte(256);
        s.son("o");
      } else if (d[ALMINIAS_TROUVE] == 1 && d[TAYAKOUT] == 0) {
        d[TAYAKOUT] = 1;
        if (d[ALMINIAS_LIBRE] == 0) {
          if (!s.peut_payer(RANCON)) s.texte(257);
          if (s.peut_payer(RANCON)) {
            s.texte(259);
            s.pieces(-RANCON);
            d[ALMINIAS_LIBRE] = 1;
          }
        } else {
          s.texte(261);
        }
        tayakout_anime(s.j);
        s.fini = true;  // he stays until pressed: cursor hidden and held on him
      } else if (d[ALMINIAS_TROUVE] == 1 && d[TAYAKOUT] == 1) {
        d[TAYAKOUT] = 0;
        s.effacer(62);
        s.placer(62, 420, 334);
        s.taille(62, 40, 26);
        s.liberer();
        s.texte(d[ALMINIAS_LIBRE] == 0 ? 258 : 260);
      }
      break;
    case 63:  // the rat hole: coins at the third press
      s.texte(262 + d[TROU_DU_RAT]);
      if (d[TROU_DU_RAT] == 3) {
        s.son("pp");
      } else if (d[TROU_DU_RAT] == 2) {
        s.pieces(PIECES_DU_RAT);
        s.ramasser(0, 5, 0);
        d[TROU_DU_RAT] = 3;
      } else if (d[TROU_DU_RAT] < 2) {
        s.son("pp");
        d[TROU_DU_RAT] += 1;
      }
      break;
    case 64:  // Bodislav, prince of the pentagram, asks for the code
      bodislav_anime(s.j);
      s.j.session().texte_travail.clear();
      if (d[CODE] != 0) {
        s.texte(267);
        break;
      }
      s.montrer(65);
      pentagramme_anime(s.j);
      s.devant(65);
      s.montrer(66);
      s.piece(pieces::RANGEE_DE_CHIFFRES, 66);  // the row of digits
      s.devant(66);
      s.texte(266);
      s.bloquer(66);
      break;
    case 66:  // the keypad
      code_chiffre(s.j, s.x);
      break;
    case 67:  // Bodislav's door
      if (d[CODE] == 0) {
        s.texte(271);
        s.son_exact("tt");
      }
      break;
    case 68:  // the open door
      s.passage(272, 68, 56, 5);
      break;
    default:
      break;
  }
}

void utiliser(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 50:  // the alarm clock wakes the Dictionary up
      if (s.avec(objet::REVEIL) && d[DICTIONNAIRE] == 0) {
        s.lacher(objet::REVEIL);
        d[DICTIONNAIRE] = 1;
        s.texte(277);
        s.son_exact("v");
        dictionnaire_anime(s.j);
        s.fait = true;
      } else if (s.avec(objet::REVEIL)) {
        s.texte(279);
      }
      break;
    case 54:  // the flat stone wedges the lectern open: the gem can be taken
      if (!s.avec(objet::PIERRE) || d[PUPITRE_CALE] == 1) break;
      if (d[PUPITRE] == 0) {
        s.texte(274);
        break;
      }
      s.lacher(objet::PIERRE);
      d[PUPITRE_CALE] = 1;
      pupitre_ouvert(s);
      s.texte(275);
      s.fait = true;
      s.ramasser(1, 2, objet::PIERRE_PRECIEUSE);
      break;
    case 36:
    case 37:
    case 38:  // lemon juice on the blank book
      if (s.avec(objet::JUS_DE_CITRON)) {
        s.fait = true;
        s.d[CITRON] = 1;
        s.lacher(objet::JUS_DE_CITRON);
        s.texte(595);
        s.son("r");
      }
      break;
    default:
      break;
  }
}

const Salle SALLE{DECORS, utiliser, regarder};

int valeur(const std::string& chiffres) {
  int v = 0;
  std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), v);
  return v;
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
  } else if (d[CODE] == 2) {
    s.j.session().texte_travail += c;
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
    } else {
      // A wrong code leaves nothing on the wall: its digits go with the keypad.
      copier(j.planches().decor(), {380, 300, 60, 23}, *j.principale.fond, 380, 300);
      j.bureau().repeindre();
      d[CODE] = 0;
      s.texte(268);
      s.son("f");
    }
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
}  // namespace

const ModuleSalle MODULE{
    .numero = salle::BIBLIO,
    .titre = "La Bibliothèque de Vorgal",
    .ou = "dans la Bibliothèque de Vorgal",
    .retour = salle::SALON,
    .texte_entree = 700,
    .zones = zones_de_salle::SALLE_4,
    .clic_zone = clic_zone,
    .scene = scene,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
    .pave = {66, "255"},
};

}  // namespace vorgal::biblio
