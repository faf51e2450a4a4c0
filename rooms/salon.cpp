// Room 3: the manor's living room, entered through the main door.
#include <string_view>

#include "rooms/salles.h"
#include "rooms/script.h"
#include "rooms/zones.h"

namespace vorgal::salon {

// The ghost comes (APPARAIT) or goes (DISPARAIT).
constexpr int APPARAIT = -1, DISPARAIT = 0;

void fantome(Jeu& j, int sens);
void feu_cheminee(Jeu& j);
void cadrans_zero(Jeu& j);
void genie(Jeu& j);

namespace {

using namespace drapeau;

constexpr int PRIX_DU_SECRET = bourse::SECRET_DE_MYCROLAS;
// The stairs' passage question: core words it itself.
constexpr int QUESTION_DE_L_ESCALIER = 0;

// Scenery: the text is the zone index plus the offset.
constexpr Plage DECORS[] = {
    {0, 2, 127},
    {4, 7, 127},
    {13, 17, 123},
    {22, 25, 120},
};

// Runs of zones that share one remark: the hanging tapestry, the fireplace's stone, the panelling.
struct MemeRemarque {
  int premier, dernier, texte;
};
constexpr MemeRemarque MEMES_REMARQUES[] = {{8, 12, 135}, {18, 21, 141}, {26, 28, 146}};

constexpr Bande APPARITION{pieces::FANTOME, Trace::calque};
constexpr Bande FLAMMES{pieces::FEU, Trace::opaque};
constexpr Bande GENIE_DU_FEU{pieces::GENIE, Trace::calque};
constexpr Bande CADRAN_GAUCHE_TOURNE{pieces::CADRAN_GAUCHE, Trace::opaque, 1};
constexpr Bande CADRAN_DROIT_TOURNE{pieces::CADRAN_DROIT, Trace::opaque, 1};

// The damned soul in the chest, once the small old key opened it.
constexpr Trouvaille AME_AU_COFFRE{COFFRE, objet::AME_DE_DAMNE, 159, 161, 162};

// The painting and the two candles: a press tilts or lights, the next puts them back.
constexpr Bascule TABLEAU_PENCHE{TABLEAU, pieces::TABLEAU_PENCHE, 3, 130, 151};
constexpr Bascule BOUGIE_GAUCHE_ALLUMEE{BOUGIE_GAUCHE, pieces::BOUGIE_GAUCHE_ALLUMEE, 40, 180, 181};
constexpr Bascule BOUGIE_DROITE_ALLUMEE{BOUGIE_DROITE, pieces::BOUGIE_DROITE_ALLUMEE, 41, 180, 181};

constexpr Ligne SCENE[] = {
    {TABLEAU, Si::egal, 1, pieces::TABLEAU_PENCHE, 3, Trace::opaque},
    {ANIMAL_RENDU, Si::egal, 0, pieces::GARDIEN_DE_L_ESCALIER, 30, Trace::calque},
    {MEDAILLON, Si::egal, 0, pieces::MEDAILLON_DANS_LA_FENTE, 31, Trace::opaque},
    {BOUGIE_GAUCHE, Si::egal, 1, pieces::BOUGIE_GAUCHE_ALLUMEE, 40, Trace::opaque},
    {BOUGIE_DROITE, Si::egal, 1, pieces::BOUGIE_DROITE_ALLUMEE, 41, Trace::opaque},
};

void fantome_images(Script& s, std::string_view sequence) {
  s.jouer(APPARITION, 29, sequence, [&] {
    s.j.bureau().repeindre();
    s.attendre(150);
  });
}
// Out, the ghost's zone grows to its whole size, in front of the room.
void fantome_sorti(Script& s) {
  s.placer(29, 141, 108);
  s.taille(29, 84, 77);
  s.devant(29);
}

void panneau_ouvert(Script& s) {
  if (s.d[COFFRE] != 0)
    s.piece(pieces::PANNEAU_OUVERT_COFFRE_OUVERT, 32);  // the chest open behind it
  else
    s.piece(pieces::PANNEAU_OUVERT_COFFRE_FERME, 32);
}
void cadran_gauche(Script& s, int k) { s.image(CADRAN_GAUCHE_TOURNE, 38, k); }
void cadran_droit(Script& s, int k) { s.image(CADRAN_DROIT_TOURNE, 39, k); }
void meuble_ouvert(Script& s) { s.piece(pieces::MEUBLE_OUVERT, 37); }
// The heap of compost and the inside of the open cabinet sit on the two dial
// zones, moved; each zone takes its piece's size so that the piece is seen whole.
void tas_de_terreau(Script& s) {
  s.placer(38, 280, 231);
  s.taille(38, 24, 20);
  s.calque(pieces::TAS_DE_TERREAU, 38);
}
void interieur_du_meuble(Script& s) {
  s.placer(39, 300, 254);
  s.taille(39, 42, 35);
  s.calque(pieces::INTERIEUR_DU_MEUBLE, 39);
}
void lampe_allumee(Script& s) { s.piece(pieces::LAMPE_ALLUMEE, 42); }

// The ghost comes out wanting a damned soul; pressed again, it goes.
void revenant(Script& s) {
  auto& d = s.d;
  if (d[FANTOME] == 0) {
    fantome(s.j, APPARAIT);
    s.texte(147);
    d[FANTOME] = 1;
    return;
  }
  s.texte(d[FANTOME] == 1 ? 148 : 150);
  d[FANTOME] = 0;
  fantome(s.j, DISPARAIT);
}

// The stairs keeper waits for his pet.
void gardien(Script& s) {
  s.texte(152);
  s.son("d");
}

// The crack, with the medallion in it until the hook fishes it out.
void fente(Script& s) {
  if (s.d[MEDAILLON] != 0) return s.texte(156);
  s.texte(154);
  s.son("e");
}

// The panel in front of the chest slides open and shut.
void panneau(Script& s) {
  auto& d = s.d;
  if (d[PANNEAU] == 0) {
    s.son_exact("ccc0");
    d[PANNEAU] = 1;
    panneau_ouvert(s);
    s.devant(33);
    s.texte(d[COFFRE] != 0 ? 163 : 157);
  } else {
    d[PANNEAU] = 0;
    s.son_exact("ff");
    s.texte(158);
    s.effacer(32);
    s.derriere(33);
  }
}

// Mycrolas the merchant shows himself, holding the mouse, and sells his secret once.
void mycrolas_se_montre(Script& s) {
  auto& d = s.d;
  s.piece(pieces::MYCROLAS, 34);
  s.bloquer(34);
  d[MYCROLAS] = 1;
  if (d[SECRET] != 0) {
    s.texte(166);
    return s.son("d");
  }
  if (!s.peut_payer(PRIX_DU_SECRET)) {
    s.texte(164);
    return s.son("d");
  }
  s.texte(165);  // the second colour is yellow
  d[SECRET] = 1;
  s.pieces(-PRIX_DU_SECRET);
  s.son("r");
}

// Pressed again, he hides, with a last word on the secret.
void mycrolas_se_cache(Script& s) {
  auto& d = s.d;
  s.effacer(34);
  d[MYCROLAS] = 0;
  s.liberer();
  if (d[SECRET] == 0) {
    s.texte(167);
  } else if (d[SECRET] == 1) {
    s.texte(168);
    d[SECRET] = 2;
  } else {
    s.texte(169);
  }
  s.son("d");
}

void mycrolas(Script& s) {
  if (s.d[MYCROLAS] == 0) return mycrolas_se_montre(s);
  mycrolas_se_cache(s);
}

void cheminee(Script& s) {
  s.texte(170);
  feu_cheminee(s.j);
}

void ouvrir_le_meuble(Script& s) {
  s.d[MEUBLE] = 1;
  cadrans_zero(s.j);
  s.effacer(38);
  s.effacer(39);
  meuble_ouvert(s);
  s.devant(37);
  s.devant(38);
  s.devant(39);
  s.texte(173);
  s.son_exact("ccc0");
  tas_de_terreau(s);
  interieur_du_meuble(s);
}

// The cabinet's button: opens it on the right colours, resets the dials otherwise.
void bouton_du_meuble(Script& s) {
  auto& d = s.d;
  if (d[MEUBLE] != 0) return s.texte(172);
  if (d[CADRAN_GAUCHE] == 4 && d[CADRAN_DROIT] == 2) return ouvrir_le_meuble(s);
  s.bloquer(36);
  s.piece(pieces::BOUTON_DU_MEUBLE_ENFONCE, 36);
  s.attendre(250);
  s.effacer(36);
  cadrans_zero(s.j);
  d[CADRAN_GAUCHE] = 0;
  d[CADRAN_DROIT] = 0;
}

// Two coloured dials: each press turns one a notch, the fifth back to nothing.
void tourner(Script& s, std::size_t drapeau, int z, void (*cadran)(Script&, int)) {
  auto& d = s.d;
  s.son_exact("cc0");
  d[drapeau] += 1;
  s.texte(190);
  if (d[drapeau] == 5) {
    d[drapeau] = 0;
    s.effacer(z);
  } else {
    cadran(s, d[drapeau]);
  }
}

// The left dial, then the heap of compost once the cabinet is open, gone once taken.
void cadran_gauche_ou_terreau(Script& s) {
  const auto& d = s.d;
  if (d[MEUBLE] == 0) return tourner(s, CADRAN_GAUCHE, 38, cadran_gauche);
  if (d[MEUBLE] != 1) return;
  s.texte(176);
  s.son("f");
}

// The right dial, then the inside of the open cabinet.
void cadran_droit_ou_meuble(Script& s) {
  if (s.d[MEUBLE] == 0) return tourner(s, CADRAN_DROIT, 39, cadran_droit);
  s.texte(174);
  s.son("pp");
}

// The oil lamp: once lit, a rub calls the Genie of Fire.
void lampe(Script& s) {
  auto& d = s.d;
  if (d[LAMPE] == 0) return s.texte(182);
  if (d[LAMPE] == 2) return s.texte(186);
  s.son("pp");
  s.montrer(45);
  s.devant(45);
  s.texte(183);
  d[LAMPE] = 2;
  genie(s.j);
}

// The Genie, with nothing to mend.
void genie_oisif(Script& s) {
  s.texte(187);
  genie(s.j);
}

// The stairs, free once the keeper has his pet back.
void escalier(Script& s) {
  if (s.d[ANIMAL_RENDU] == 0) return s.rien();
  s.passage(QUESTION_DE_L_ESCALIER, 46, 56, salle::CHAMBRE);
}

void regarder(Script& s) {
  for (const MemeRemarque& m : MEMES_REMARQUES)
    if (s.index >= m.premier && s.index <= m.dernier) return s.texte(m.texte);
  switch (s.index) {
    case 3:  // the painting tilts and straightens
      return s.basculer(TABLEAU_PENCHE);
    case 29:
      return revenant(s);
    case 30:
      return gardien(s);
    case 31:
      return fente(s);
    case 32:
      return panneau(s);
    case 33:
      return s.trouver(AME_AU_COFFRE);
    case 34:
      return mycrolas(s);
    case 35:
      return cheminee(s);
    case 36:
      return bouton_du_meuble(s);
    case 37:  // the cabinet
      return s.texte(s.d[MEUBLE] == 0 ? 178 : 175);
    case 38:
      return cadran_gauche_ou_terreau(s);
    case 39:
      return cadran_droit_ou_meuble(s);
    case 40:
      return s.basculer(BOUGIE_GAUCHE_ALLUMEE);
    case 41:
      return s.basculer(BOUGIE_DROITE_ALLUMEE);
    case 42:
      return lampe(s);
    case 43:  // the library door
    case 44:
      return s.passage(185, 43, 56, salle::BIBLIO);
    case 45:
      return genie_oisif(s);
    case 46:
      return escalier(s);
    default:
      return;
  }
}

// The damned soul for the ghost, who gives a hook.
void donner_l_ame(Script& s) {
  s.texte(149);
  fantome(s.j, APPARAIT);
  s.lacher(objet::AME_DE_DAMNE);
  s.ramasser(objet::CROCHET);
  s.d[FANTOME] = 2;
  s.j.session().objet_en_main = 0;
  s.fait = true;
  // The hand's wait goes on until the ghost is pressed again: the cursor
  // stays hidden and held on it, and no bonus is given.
  s.j.session().clic_recu = 0;
  s.fini = true;
}

// The keeper gets his pet back and leaves the stairs.
void rendre_l_animal(Script& s) {
  s.texte(153);
  s.fait = true;
  s.son("r");
  s.d[ANIMAL_RENDU] = 1;
  s.lacher(objet::PETITE_BETE);
  s.effriter(30);
}

// The hook fishes the medallion out of the crack.
void pecher_le_medaillon(Script& s) {
  s.effacer(31);
  s.lacher(objet::CROCHET);
  s.texte(155);
  s.ramasser(objet::MEDAILLON);
  s.d[MEDAILLON] = 1;
  s.fait = true;
  s.retour_immediat();
}

// The small old key opens the chest.
void ouvrir_le_coffre(Script& s) {
  s.piece(pieces::PANNEAU_OUVERT_COFFRE_OUVERT, 32);
  s.fait = true;
  s.d[COFFRE] = 1;
  s.texte(160);
  s.lacher(objet::PETITE_CLE_ROUILLEE);
  s.son("r");
}

// The empty vial takes the compost.
void remplir_la_fiole(Script& s) {
  s.d[MEUBLE] = 2;
  s.cacher(38);
  s.texte(177);
  s.lacher(objet::FIOLE_VIDE);
  s.fait = true;
  s.ramasser(objet::FIOLE_DE_TERREAU);
  s.retour_immediat();
}

void allumer_la_lampe(Script& s) {
  lampe_allumee(s);
  s.d[LAMPE] = 1;
  s.lacher(objet::ALLUMETTES);
  s.texte(184);
  s.fait = true;
  s.son("r");
}

// The Genie mends what is broken: the key for good, the mirror at the cost of going back into his lamp.
void reparer_la_cle(Script& s) {
  s.texte(188);
  s.lacher(objet::CLE_CASSEE);
  s.ramasser(objet::CLE_AZUR);
  genie(s.j);
  s.retour_immediat();
}
void reparer_le_miroir(Script& s) {
  s.texte(557);
  s.lacher(objet::MIROIR_CASSE);
  s.ramasser(objet::MIROIR);
  genie(s.j);
  s.effriter(45);
  s.d[LAMPE] = 1;
  s.fait = true;
  s.retour_immediat();
}

void utiliser(Script& s) {
  const auto& d = s.d;
  switch (s.index) {
    case 29:
      if (s.avec(objet::AME_DE_DAMNE)) donner_l_ame(s);
      return;
    case 30:
      if (s.avec(objet::PETITE_BETE)) rendre_l_animal(s);
      return;
    case 31:
      if (s.avec(objet::CROCHET)) pecher_le_medaillon(s);
      return;
    case 33:
      if (s.avec(objet::PETITE_CLE_ROUILLEE)) ouvrir_le_coffre(s);
      return;
    case 38:
      if (s.avec(objet::FIOLE_VIDE) && d[MEUBLE] == 1) remplir_la_fiole(s);
      return;
    case 42:
      if (s.avec(objet::ALLUMETTES)) allumer_la_lampe(s);
      return;
    case 45:
      if (s.avec(objet::CLE_CASSEE) && d[LAMPE] == 2) return reparer_la_cle(s);
      if (s.avec(objet::MIROIR_CASSE) && d[LAMPE] == 2) reparer_le_miroir(s);
      return;
    default:
      return;
  }
}

// The cabinet as the flags left it: open with its compost, or open and emptied.
void meuble_sur_scene(Script& s) {
  const auto& d = s.d;
  if (d[MEUBLE] == 1) {
    s.devant(37);
    s.devant(38);
    s.devant(39);
    meuble_ouvert(s);
    s.effacer(38);
    tas_de_terreau(s);
    interieur_du_meuble(s);
  }
  if (d[MEUBLE] == 2) {
    s.devant(37);
    s.devant(39);
    meuble_ouvert(s);
    interieur_du_meuble(s);
    s.cacher(38);
  }
}

// While the ghost is out the cursor stays hidden and held on it.
bool fantome_absent(const Jeu& j) { return j.etat().drapeaux[FANTOME] == 0; }

const Salle SALLE{DECORS, utiliser, regarder, fantome_absent};

}  // namespace

void fantome(Jeu& j, int sens) {
  Script s(j);
  s.son_exact("f");
  if (sens == APPARAIT) {
    fantome_sorti(s);
    fantome_images(s, "012345432");
    s.bloquer(29);
  } else if (sens == DISPARAIT) {
    fantome_images(s, "210");
    s.liberer();
    s.effacer(29);
    s.placer(29, 173, 159);
    s.taille(29, 28, 26);
  }
}

void feu_cheminee(Jeu& j) {
  Script s(j);
  s.cacher_curseur();
  s.bloquer(35);
  s.placer(35, 390, 228);
  s.son_exact("fff");
  s.jouer(FLAMMES, 35, "012345434543210", [&] { s.attendre(150); });
  s.effacer(35);
  s.placer(35, 400, 218);
  s.taille(35, 59, 63);
  s.liberer();
  s.montrer_curseur();
}

void cadrans_zero(Jeu& j) {
  Script s(j);
  s.texte(171);
  for (int fois = 0; fois < 3; ++fois) {
    for (int k = 1; k <= 4; ++k) {
      s.son_exact("cc0");
      cadran_gauche(s, k);
      cadran_droit(s, k);
      s.attendre(150);
    }
  }
  s.effacer(38);
  s.effacer(39);
  s.liberer();
}

void genie(Jeu& j) {
  Script s(j);
  for (int fois = 0; fois < 2; ++fois) {
    s.son_exact("ccc1");
    s.jouer(GENIE_DU_FEU, 45, "01", [&] { s.attendre(200); });
  }
}

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  const auto& d = s.d;
  s.devant(38);
  s.devant(39);
  s.scene(SCENE);
  if (d[ANIMAL_RENDU] != 0) s.cacher(30);
  if (d[PANNEAU] == 1) {
    panneau_ouvert(s);
    s.devant(33);
  } else {
    s.derriere(33);  // the closed panel hides the chest: a press there opens the panel
  }
  if (d[CADRAN_DROIT] != 0) cadran_droit(s, d[CADRAN_DROIT]);
  if (d[CADRAN_GAUCHE] != 0) cadran_gauche(s, d[CADRAN_GAUCHE]);
  meuble_sur_scene(s);
  if (d[LAMPE] != 0) {
    lampe_allumee(s);
    s.montrer(45);
  } else {
    s.cacher(45);
  }
  if (d[LAMPE] == 2) {
    s.calque(pieces::GENIE[0], 45);
    s.devant(45);
  }
  // A ghost that was out when the room was left is still out: the end-of-press
  // cursor rule depends on it, so it must be seen where it stands.
  if (d[FANTOME] != 0) {
    fantome_sorti(s);
    s.calque(pieces::FANTOME[2], 29);  // the frame its coming ends on
  }
  feu_cheminee(j);
}

namespace {
// The flags this room's content moves, with their highest value; the zones that take an object.
constexpr DrapeauDeSalle DRAPEAUX[] = {{drapeau::FANTOME, 2},       {drapeau::TABLEAU, 1}, {drapeau::ANIMAL_RENDU, 1},
                                       {drapeau::MEDAILLON, 1},     {drapeau::PANNEAU, 1}, {drapeau::COFFRE, 2},
                                       {drapeau::MYCROLAS, 1},      {drapeau::SECRET, 2},  {drapeau::CADRAN_GAUCHE, 4},
                                       {drapeau::CADRAN_DROIT, 4},  {drapeau::MEUBLE, 2},  {drapeau::BOUGIE_GAUCHE, 1},
                                       {drapeau::BOUGIE_DROITE, 1}, {drapeau::LAMPE, 2}};
constexpr UsageDeSalle USAGES[] = {{29, objet::AME_DE_DAMNE},        {30, objet::PETITE_BETE}, {31, objet::CROCHET},
                                   {33, objet::PETITE_CLE_ROUILLEE}, {38, objet::FIOLE_VIDE},  {42, objet::ALLUMETTES},
                                   {45, objet::CLE_CASSEE},          {45, objet::MIROIR_CASSE}};
constexpr PassageDeSalle PASSAGES[] = {{salle::BIBLIO}, {salle::CHAMBRE, drapeau::ANIMAL_RENDU, 1}};
}  // namespace

// Listed in the rooms' table (rooms/registre.cpp).
extern const ModuleSalle MODULE{
    .numero = salle::SALON,
    .titre = "Le Salon du Manoir",
    .ou = "dans le Salon du Manoir",
    .nom_court = "Salon",
    .retour = salle::DEVANT_MAISON,
    .texte_entree = 699,
    .zones = zones_de_salle::SALLE_3,
    .clic_zone = clic_zone,
    .scene = scene,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
    .passages = PASSAGES,
};

}  // namespace vorgal::salon
