// Room 1: the garden in front of the manor, where every game starts.
#include "rooms/salles.h"
#include "rooms/script.h"
#include "rooms/zones.h"

namespace vorgal::devant_maison {

void alvus_parle(Jeu& j);

namespace {

using namespace drapeau;

const char* const PRISON_FERMEE =
    "Etrange... On dirait une sorte de prison fermée par une paroi de verre... Du verre solide ! Il y a un animal "
    "dedans !";
const char* const PRISON_OUVERTE =
    "Le petit animal dans sa prison tremble de toutes ses dents. Viens ici mon petit, je ne te ferai pas de mal. Je "
    "crois que ton maître te cherche.";
const char* const PRISON_VIDE =
    "Le trou est presque vide. Mais à part une sorte de litière pour animal et des restes d'os rongés, rien "
    "d'intéressant ici.";
const char* const DIAPASON =
    "Le son pur du diapason fait vibrer le verre... qui finit par se casser ! La prison est ouverte à présent !";

// Scenery: the text is the zone index plus the offset.
constexpr Plage DECORS[] = {
    {0, 0, 1},                   // foliage
    {2, 4, 1},                   // hedges, missing fence bar, fence
    {6, 7, 2},                   // the path
    {9, 9, 2},    {12, 13, 2},   // fixed posts
    {16, 16, 8},  {18, 27, 16},  // foliage, branches, sky, roof, front wall
    {30, 32, 17},                // stones, windows
    {37, 38, 35},                // the ivy
};

constexpr Bande REPTILIA_ONDULE{pieces::REPTILIA, Trace::calque};
void reptilia(Script& s, const char* sequence) { s.animation(REPTILIA_ONDULE, sequence, 36); }

// The two windows: a press puts the light out, the next one lights it again.
constexpr Bascule LUMIERE_GAUCHE{FENETRE_GAUCHE, pieces::FENETRE_GAUCHE_SOMBRE, 28, 44, 45, "pp", "f"};
constexpr Bascule LUMIERE_DROITE{FENETRE_DROITE, pieces::FENETRE_DROITE_SOMBRE, 33, 50, 51, "pp", "f"};

constexpr Ligne SCENE[] = {
    {PRISON, Si::egal, 0, pieces::PRISON_DE_VERRE, 29, Trace::calque},
    {PIQUET, Si::moins_que, 2, pieces::PIQUET_DANS_LA_CLOTURE, 11, Trace::opaque},
    {FIL, Si::moins_que, 2, pieces::FIL_SUR_LA_PELOUSE, 8, Trace::calque},
    {FENETRE_GAUCHE, Si::egal, 1, pieces::FENETRE_GAUCHE_SOMBRE, 28, Trace::opaque},
    {FENETRE_DROITE, Si::egal, 1, pieces::FENETRE_DROITE_SOMBRE, 33, Trace::opaque},
    {PORTE_MANOIR, Si::egal, 1, pieces::PORTE_MANOIR_OUVERTE, 34, Trace::opaque},
    {PORTE_CAVE, Si::egal, 1, pieces::PORTE_CAVE_OUVERTE, 35, Trace::opaque},
    {OEIL, Si::different, 0, pieces::OEIL_OUVERT, 1, Trace::calque},
    {REPTILIA, Si::egal, 1, pieces::REPTILIA[3], 36, Trace::calque},
    {PIERRE, Si::egal, 2, pieces::PIERRE_PARTIE, 39, Trace::opaque},
};

void oeil_s_eveille(Script& s) {
  s.d[OEIL] = 1;
  s.calque(pieces::OEIL_OUVERT, 1);
  s.texte(66);
  s.son("pp");
}

void regarder(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 1:  // the prophetic eye
      if (d[OEIL] == 1) {
        s.texte(67);
        s.son("d");
      } else if (d[OEIL] == 0) {
        oeil_s_eveille(s);
      } else if (d[OEIL] == 2) {
        s.son("d");
        s.texte(d[EMERAUDE_RENDUE] == 0 ? 70 : 69);
      }
      break;
    case 5:  // rubble
      if (d[GRAVATS] == 0) {
        s.pieces(37);
        s.texte(6);
        s.ramasser(0, 5, 0);
        d[GRAVATS] = 1;
      } else {
        s.texte(7);
        s.son("f");
      }
      break;
    case 8:  // roll of wire: it pricks, so it takes two presses
      if (d[FIL] == 2) {
        s.texte(20);
      } else if (d[FIL] == 1) {
        if (!s.place_dans_le_sac()) break;
        d[FIL] = 2;
        s.texte(19);
        s.effacer(8);
        s.ramasser(1, 0, objet::FIL_DE_FER);
      } else if (d[FIL] == 0) {
        d[FIL] = 1;
        s.texte(10);
        s.son("pp");
      }
      break;
    case 10:  // the gate swings ajar and shuts by itself
      s.piece(pieces::GRILLE_ENTROUVERTE, 10);
      s.son_exact("b1");
      s.j.laisser_passer();
      s.attendre(200);
      s.effacer(10);
      s.texte(12);
      break;
    case 11:  // loose fence post
      if (d[PIQUET] == 2) {
        s.texte(17);
      } else if (d[PIQUET] == 1) {
        if (!s.place_dans_le_sac()) break;
        s.effacer(11);
        d[PIQUET] = 2;
        s.texte(16);
        s.ramasser(0, 0, objet::PIQUET);
      } else if (d[PIQUET] == 0) {
        s.texte(13);
        d[PIQUET] = 1;
      }
      break;
    case 14:  // the bird
      s.texte(18);
      s.son("rr");
      break;
    case 15:  // Alvus
      s.texte(d[EMERAUDE_RENDUE] == 0 ? 21 : 71);
      alvus_parle(s.j);
      break;
    case 17:  // hole
      if (d[TROU] == 0) {
        s.pieces(42);
        s.texte(25);
        s.ramasser(0, 5, 0);
        d[TROU] = 1;
      } else {
        s.texte(26);
        s.son("f");
      }
      break;
    case 28:  // left window
      s.basculer(LUMIERE_GAUCHE);
      break;
    case 29:  // glass prison
      if (d[PRISON] == 2) {
        s.litteral(PRISON_VIDE);
      } else if (d[PRISON] == 1) {
        if (!s.place_dans_le_sac()) break;
        s.litteral(PRISON_OUVERTE);
        s.ramasser(5, 1, objet::PETITE_BETE);
        d[PRISON] = 2;
      } else if (d[PRISON] == 0) {
        s.litteral(PRISON_FERMEE);
        s.son("e");
      }
      break;
    case 33:  // right window
      s.basculer(LUMIERE_DROITE);
      break;
    case 34:  // main door, to the living room
      if (d[PORTE_MANOIR] == 0) {
        s.texte(52);
        s.son_exact("tt");
      } else {
        s.passage(179, 34, 56, 3);
      }
      break;
    case 35:  // cellar door, to the trolls' cellar
      if (d[PORTE_CAVE] == 0) {
        s.texte(53);
        s.son_exact("tt");
      } else {
        s.passage(55, 35, 56, 2);
      }
      break;
    case 36:  // Reptilia in the ivy
      if (d[REPTILIA] == 1) {
        d[REPTILIA] = 0;
        s.texte(75);
        reptilia(s, "456789");
        s.effacer(36);
      } else if (d[REPTILIA] == 0) {
        d[REPTILIA] = 1;
        s.texte(74);
        reptilia(s, "01234567890123");  // she stays out, on frame 3
      } else if (d[REPTILIA] == 2) {
        s.texte(77);
        reptilia(s, "0123456789");
        s.effacer(36);
      }
      break;
    case 39:  // stone
      if (d[PIERRE] == 2) {
        s.texte(9);
      } else if (d[PIERRE] == 1) {
        if (!s.place_dans_le_sac()) break;
        s.texte(548);
        s.piece(pieces::PIERRE_PARTIE, 39);
        s.ramasser(1, 4, objet::PIERRE);
        d[PIERRE] = 2;
      } else if (d[PIERRE] == 0) {
        s.texte(547);
      }
      break;
    case 40:  // leaves
      if (d[FEUILLES] >= 2) {
        s.texte(566);
      } else if (d[FEUILLES] == 1) {
        if (!s.place_dans_le_sac()) break;
        d[FEUILLES] = 2;
        s.texte(565);
        s.ramasser(4, 4, objet::FEUILLE_MORTE);
      } else if (d[FEUILLES] == 0) {
        s.texte(564);
      }
      break;
    default:
      break;
  }
}

void utiliser(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 1:  // the eye takes back its ring and gives Alvus's emerald
      if (s.avec(objet::ANNEAU_DE_POUVOIR) && d[OEIL] != 0) {
        s.son("r");
        s.texte(68);
        d[OEIL] = 2;
        s.lacher(objet::ANNEAU_DE_POUVOIR);
        s.attendre(600);
        s.ramasser(3, 0, objet::EMERAUDE);
        s.retour_immediat();
      } else if (d[OEIL] == 0) {
        oeil_s_eveille(s);  // any object wakes it, and stays in the bag
      }
      break;
    case 15:  // the emerald back to Alvus: he opens the manor
      if (s.avec(objet::EMERAUDE)) {
        s.texte(22);
        s.fait = true;
        s.lacher(objet::EMERAUDE);
        alvus_parle(s.j);
        d[EMERAUDE_RENDUE] = 1;
        s.piece(pieces::PORTE_MANOIR_OUVERTE, 34);
        d[PORTE_MANOIR] = 1;
        s.attendre(300);
        s.son_exact("pppp");
      }
      break;
    case 29:  // the tuning fork breaks the glass
      if (s.avec(objet::DIAPASON)) {
        s.effacer(29);
        d[PRISON] = 1;
        s.fait = true;
        s.lacher(objet::DIAPASON);
        s.litteral(DIAPASON);
        s.son_exact("vv");
      }
      break;
    case 35:  // the wire picks the cellar lock
      if (s.avec(objet::FIL_DE_FER)) {
        s.texte(54);
        s.fait = true;
        d[PORTE_CAVE] = 1;
        s.piece(pieces::PORTE_CAVE_OUVERTE, 35);
        s.lacher(objet::FIL_DE_FER);
        s.son_exact("ppp");
      }
      break;
    case 36:  // the evil compost for Reptilia
      if (s.avec(objet::FIOLE_DE_TERREAU) && d[REPTILIA] == 0) {
        d[REPTILIA] = 1;
        s.texte(74);
        reptilia(s, "01234567890123");
      } else if (s.avec(objet::FIOLE_DE_TERREAU) && d[REPTILIA] == 1) {
        s.son("r");
        s.attendre(600);
        d[REPTILIA] = 2;
        s.texte(76);
        s.lacher(objet::FIOLE_DE_TERREAU);
        reptilia(s, "456789");
        s.effacer(36);
        s.fait = true;
      }
      break;
    default:
      break;
  }
}

const Salle SALLE{DECORS, utiliser, regarder};

}  // namespace

// The door keeper talks: eleven frames, a word halfway, a sigh at the end.
void alvus_parle(Jeu& j) {
  j.curseur().cacher();
  const std::string sequence = "01234543210";
  for (std::size_t k = 0; k < sequence.size(); ++k) {
    if (k == 4) j.son().jouer("o");
    j.laisser_passer();
    const int x = 60 * (sequence[k] - '0') + 1;
    j.zones().calque(15, x, 2, x + 58, 33);
    j.attendre(50 + j.hasard().entier(150));
  }
  j.son().jouer("h");
  j.curseur().montrer();
}

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  s.taille(8, 37, 22);
  s.scene(SCENE);
  alvus_parle(j);
}

namespace {
// The flags this room's content moves, with their highest value; the zones that take an object.
constexpr DrapeauDeSalle DRAPEAUX[] = {{drapeau::GRAVATS, 1},
                                       {drapeau::PIQUET, 2},
                                       {drapeau::FIL, 2},
                                       {drapeau::EMERAUDE_RENDUE, 1},
                                       {drapeau::TROU, 1},
                                       {drapeau::FENETRE_GAUCHE, 1},
                                       {drapeau::FENETRE_DROITE, 1},
                                       {drapeau::PORTE_MANOIR, 1},
                                       {drapeau::PORTE_CAVE, 1},
                                       {drapeau::OEIL, 2},
                                       {drapeau::REPTILIA, 2},
                                       {drapeau::PRISON, 2}};
constexpr UsageDeSalle USAGES[] = {{1, objet::ANNEAU_DE_POUVOIR},
                                   {15, objet::EMERAUDE},
                                   {29, objet::DIAPASON},
                                   {35, objet::FIL_DE_FER},
                                   {36, objet::FIOLE_DE_TERREAU}};
}  // namespace

const ModuleSalle MODULE{
    .numero = salle::DEVANT_MAISON,
    .titre = "Devant le Manoir de Vorgal",
    .ou = "devant le Manoir de Vorgal",
    .retour = 0,
    .texte_entree = 697,
    .zones = zones_de_salle::SALLE_1,
    .clic_zone = clic_zone,
    .scene = scene,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
};

}  // namespace vorgal::devant_maison
