// Entering rooms, moving between them, the bag and the zone animations.
#include <fstream>
#include <sstream>

#include "outils_salles.h"

namespace vorgal::test {
namespace {

// Rooms 1 to 4 are each entered fresh. Zone indices run from 0 up to and including nb_zones, so
// nb_zones is the highest index, not the count. For room 3, for example, the record holds 47
// zones, nb_zones is 46, zone 46 exists and zone 47 does not.
TEST(Salles, ChaqueSalleAvecSesZones) {
  // Indexed by room number; entry 0 only pads the table so that nombre[s] lines up with room s.
  const int nombre[] = {0, 41, 36, 47, 69};
  // The room that each room's return leads to; 0 stands for no return room, which is what room 1
  // gets.
  const int retour[] = {0, 0, 1, 1, 3};
  for (int s = 1; s <= 4; ++s) {
    Partie p;
    p.etat().salle = static_cast<std::uint8_t>(s);
    // entrer_salle builds the room named in etat().salle, so the room number must be set before
    // this call.
    p.jeu.entrer_salle();
    EXPECT_EQ(p.session().nb_zones, nombre[s] - 1);
    EXPECT_TRUE(p.jeu.zones().existe(nombre[s] - 1));
    EXPECT_FALSE(p.jeu.zones().existe(nombre[s]));
    const ModuleSalle* r = p.jeu.salle_de_retour();
    // A null return room is mapped to 0 so that room 1 can be checked against the same table.
    EXPECT_EQ(r ? r->numero : 0, retour[s]);
    // The exit carries a picture in every room that has a way back, so room 1 alone shows none.
    EXPECT_EQ(p.jeu.sortie->image.has_value(), s != 1);
    // Zones keep the corner of their record unless the scene moves them (an opaque piece
    // may have resized one for good).
    const auto reference = p.jeu.module(s)->zones;
    // reference is the module's own zone list, and entry k describes zone k.
    for (std::size_t k = 0; k < reference.size(); ++k) {
      const Controle& c = p.jeu.zone(static_cast<int>(k));
      // Zones that carry a picture or are hidden are skipped, because their position may have
      // changed.
      if (!c.image && c.visible) {
        EXPECT_EQ(c.r.x, reference[k].x) << s << "/" << k;
        EXPECT_EQ(c.r.y, reference[k].y) << s << "/" << k;
      }
    }
  }
}

TEST(Salles, LaBibliotheque) {
  Partie p;
  p.etat().salle = 4;
  p.jeu.entrer_salle();
  // 68 is nombre[4] - 1 from the table above, and 700 is the text shown on entering the library.
  EXPECT_EQ(p.session().nb_zones, 68);
  EXPECT_EQ(p.dernier_texte(), 700);
  EXPECT_EQ(p.h.titres.back(), "Le Manoir de Vorgal : La Bibliothèque de Vorgal");
  // The question names the Salon because the library's return room is room 3.
  p.presser(*p.jeu.sortie);
  p.jouer();
  EXPECT_EQ(p.ligne(),
            "Tu veux que nous retournions dans le Salon du Manoir ?\rOUI = Bouton Droit                   NON = "
            "Bouton Gauche");
}

// Room 3 is left through the exit to reach room 1, then a passage question leads on into room 2.
// Each arrival rebuilds the zone count.
TEST(Salles, DeTroisAUnPuisDeux) {
  Partie p;
  p.etat().salle = 3;
  p.jeu.entrer_salle();
  EXPECT_EQ(p.session().nb_zones, 46);
  // Way back to room 1 through the exit, then the passage into the cellar.
  p.presser(*p.jeu.sortie);
  p.jouer();
  EXPECT_EQ(p.ligne(),
            "Tu veux que nous retournions devant le Manoir de Vorgal ?\rOUI = Bouton Droit                   NON = "
            "Bouton Gauche");
  // The second press answers with DROIT, the OUI button in the legend, so the move happens.
  p.presser(*p.jeu.sortie, DROIT);
  p.jouer();
  EXPECT_EQ(p.etat().salle, 1);
  EXPECT_EQ(p.session().nb_zones, 40);
  // The first call only asks. The second call, with DROIT, accepts and goes to room 2, the last
  // argument.
  p.jeu.question_passage(GAUCHE, 5, 35, 56, 2);
  p.jeu.question_passage(DROIT, 5, 35, 56, 2);
  EXPECT_EQ(p.etat().salle, 2);
  EXPECT_EQ(p.session().nb_zones, 35);
  int zones = 0;
  for (const auto& c : p.jeu.principale.controles()) zones += c->nom == "zone";
  // There are 36 controls named "zone" against nb_zones 35, which again means zones 0 to 35.
  EXPECT_EQ(zones, 36);
}

TEST(Salles, QuestionDePassage) {
  Partie p;
  // A first call opens the question whatever the button. It holds the cursor hidden inside the
  // rectangle of zone 35 until an answer comes.
  p.jeu.question_passage(GAUCHE, 0, 35, 56, 2);
  EXPECT_EQ(
      p.ligne(),
      "On monte donc l'escalier... Pas de pitié pour mes rhumatismes ?\rNON = Bouton Gauche   OUI = Bouton Droit");
  EXPECT_EQ(p.session().question_en_cours, 1);
  EXPECT_EQ(p.h.sons.back(), "pp");
  EXPECT_LT(p.h.compteur_curseur, 0);
  EXPECT_EQ(p.h.confinement, p.jeu.zone(35).r);
  // With a question pending, GAUCHE refuses: text 56 is shown, the room stays 1, and the cursor is
  // shown and released.
  p.jeu.question_passage(GAUCHE, 0, 35, 56, 2);
  EXPECT_EQ(p.dernier_texte(), 56);
  EXPECT_EQ(p.h.sons.back()[0], 'f');
  EXPECT_EQ(p.etat().salle, 1);
  EXPECT_GE(p.h.compteur_curseur, 0);
  EXPECT_FALSE(p.h.confinement.has_value());

  // A text number other than 0 is put on the line as it stands, here "T12", ahead of the same
  // legend.
  p.jeu.question_passage(GAUCHE, 12, 35, 56, 2);
  EXPECT_EQ(p.ligne(), "T12\rNON = Bouton Gauche   OUI = Bouton Droit");
  p.jeu.question_passage(DROIT, 12, 35, 56, 2);
  EXPECT_EQ(p.etat().salle, 2);
  // 698 is the text shown on arriving in room 2.
  EXPECT_EQ(p.dernier_texte(), 698);
}

// The legend of a question speaks of mouse buttons: a touch screen is told once how a finger answers,
// over the picture, without hiding the place that takes the answer.
TEST(Salles, UnDoigtApprendUneFoisARepondre) {
  // The same question is asked once with a mouse and once on a touch screen.
  for (const bool tactile : {false, true}) {
    Partie p;
    p.h.ecran_tactile = tactile;
    p.jeu.question_passage(GAUCHE, 0, 35, 56, 2);
    const Controle* bulle = p.jeu.principale.trouver("doigt");
    if (!tactile) {
      EXPECT_TRUE(!bulle || !bulle->montre());
      continue;
    }
    ASSERT_TRUE(bulle && bulle->montre());
    EXPECT_EQ(bulle->texte, "T546");
    // The hint lives in its own control, so the question line is the same as with a mouse.
    EXPECT_EQ(
        p.ligne(),
        "On monte donc l'escalier... Pas de pitié pour mes rhumatismes ?\rNON = Bouton Gauche   OUI = Bouton Droit");
    const Rect b = bulle->ecran();
    // The control under the bubble's centre must not be the bubble itself, so a finger there still
    // reaches the answering place.
    EXPECT_NE(p.jeu.principale.sous(b.x + b.w / 2, b.y + b.h / 2), bulle);
    // Once the question is answered the hint goes, and a later question does not bring it back, so
    // it is shown only once.
    p.jeu.question_passage(GAUCHE, 0, 35, 56, 2);
    EXPECT_FALSE(bulle->montre());
    p.jeu.question_passage(GAUCHE, 12, 35, 56, 2);
    EXPECT_FALSE(bulle->montre());
  }
}

TEST(Sac, GrilleDesIcones) {
  Partie p;
  p.mettre_en_poche(0, 9);
  p.mettre_en_poche(1, 8);
  p.jeu.ouvrir_sac();
  // A pocket icon is the background cell at (230, 4), with the object's 38x39 cell laid over it,
  // white kept transparent. The grid starts at (63, 52) and holds eight objects per row.
  auto attendu = [&](int c, int r) {
    Image img(38, 39);
    copier(p.jeu.planches().cellule_objets({230, 4, 37, 38}), {0, 0, 37, 38}, img, 0, 0);
    copier_transparent(p.jeu.planches().cellule_objets({63 + 38 * c, 52 + 39 * r, 38, 39}), img, 0, 0, BLANC);
    return img;
  };
  // Object 9 is the ninth cell, so column 0 of row 1; object 8 ends row 0 at column 7.
  EXPECT_EQ(*p.jeu.poche[0]->image, attendu(0, 1));
  EXPECT_EQ(*p.jeu.poche[1]->image, attendu(7, 0));
}

TEST(Sac, RamasserAvecSeptPochesPleines) {
  Partie p;
  for (int i = 0; i < 7; ++i) p.mettre_en_poche(i, i + 1);
  const auto avant = p.etat().poches;
  p.h.attentes.clear();
  // Nothing can be stored, yet the score still rises by at least 5 and six 150 ms waits are
  // played.
  p.jeu.ramasser_objet(1, 0, 2);
  EXPECT_EQ(p.etat().poches, avant);
  EXPECT_GE(p.etat().score.entier(), 5);
  EXPECT_EQ(p.h.attentes, std::vector<int>(6, 150));
  // Coins only: "or", no flash sound, nothing stored, no bonus.
  Partie q;
  q.jeu.ramasser_objet(0, 5, 0);
  EXPECT_EQ(q.etat().score.entier(), 0);
  // The sound "or" plays exactly once, and none of the flash sounds oo0, oo1 or cc0 plays.
  EXPECT_EQ(std::count(q.h.sons.begin(), q.h.sons.end(), "or"), 1);
  EXPECT_EQ(std::count(q.h.sons.begin(), q.h.sons.end(), "oo0") + std::count(q.h.sons.begin(), q.h.sons.end(), "oo1") +
                std::count(q.h.sons.begin(), q.h.sons.end(), "cc0"),
            0);
  // The no-bonus list, and the first free pocket.
  q.mettre_en_poche(1, 4);
  // Pocket 1 is taken, so object 16 goes into pocket 0, the lowest free one, and adds nothing to
  // the score.
  q.jeu.ramasser_objet(7, 1, 16);
  EXPECT_EQ(q.etat().score.entier(), 0);
  EXPECT_EQ(q.etat().poches[0], 16);
}

TEST(Sac, RetirerNeVideQueLaPremierePoche) {
  Partie p;
  p.mettre_en_poche(2, 5);
  p.mettre_en_poche(4, 5);
  // Object 5 sits in pockets 2 and 4; only the lower pocket is cleared.
  p.jeu.retirer_objet(5);
  EXPECT_EQ(p.etat().poches[2], 0);
  EXPECT_EQ(p.etat().poches[4], 5);
}

TEST(Animations, ImagesDeLaSequence) {
  Partie p;
  Controle& z = p.jeu.zone(3);
  // This overwrites z.image with the frame that starts at sx, covering 20 by 30 pixels from y 10,
  // the size and place given to animer.
  auto image_de = [&](int sx) {
    p.jeu.zones().calque(3, sx, 10, sx + 20, 40);
    return *z.image;
  };
  struct Cas {
    std::string sequence;
    int x;
  };
  // Each character is one frame, and frame n starts at x = 300 + 60 * n. The zone keeps the last
  // frame: "5" ends at 600, "012" at 420 and "a" at 300.
  for (const Cas& c : {Cas{"5", 300 + 60 * 5}, Cas{"a", 300}, Cas{"012", 300 + 120}}) {
    p.h.attentes.clear();
    p.jeu.animations().animer(p.jeu.zone(3), 10, 20, 30, c.sequence, 300, 60);
    EXPECT_EQ(*z.image, image_de(c.x)) << c.sequence;
    // One wait per frame, each between 50 and 199 ms.
    EXPECT_EQ(p.h.attentes.size(), c.sequence.size());
    for (int a : p.h.attentes) {
      EXPECT_GE(a, 50);
      EXPECT_LE(a, 199);
    }
    EXPECT_EQ(p.h.sons.back(), "v");
    EXPECT_GE(p.h.compteur_curseur, 0);
  }
  p.h.attentes.clear();
  z.image.reset();
  // An empty sequence waits for nothing and leaves the zone without a picture.
  p.jeu.animations().animer(p.jeu.zone(3), 10, 20, 30, "", 300, 60);
  EXPECT_TRUE(p.h.attentes.empty());
  EXPECT_FALSE(z.image.has_value());
}

TEST(Animations, DissoudreLaisseLeDecorPropre) {
  Partie p;
  Controle& z = p.jeu.zone(0);
  // Zone 0 is given a known 40x30 piece at the origin, so the area it uncovers can be compared
  // against the decor.
  p.jeu.zones().placer(0, 0, 0);
  p.jeu.zones().dimensionner(0, 40, 30);
  p.jeu.zones().piece(0, 0, 0, 40, 30);
  const std::uint64_t debut = p.h.horloge_ms;
  p.jeu.animations().effriter(p.jeu.zone(0), p.jeu.principale);
  // The time is read from p.h.horloge_ms, and the crumbling must last between 800 and 1200 ms.
  const std::uint64_t duree = p.h.horloge_ms - debut;
  EXPECT_GE(duree, 800u);
  EXPECT_LE(duree, 1200u);
  EXPECT_FALSE(z.visible);
  EXPECT_EQ(p.jeu.principale.fond->decoupe({0, 0, 40, 30}), p.jeu.planches().decor().decoupe({0, 0, 40, 30}));
  // Presented every few dozen blocks, not once per block.
  EXPECT_LT(p.h.cadres, 1000);
}

TEST(Animations, FermerPuisOuvrirLaSortie) {
  Partie p;
  p.jeu.animations().fermer_porte(*p.jeu.sortie);
  EXPECT_FALSE(p.jeu.sortie->image.has_value());
  p.h.attentes.clear();
  p.jeu.animations().ouvrir_porte(*p.jeu.sortie);
  // Opening draws the 46x50 cell at (134, 0), after a single 150 ms wait and the sound "pppp".
  EXPECT_EQ(*p.jeu.sortie->image, p.jeu.planches().cellule_objets({134, 0, 46, 50}));
  EXPECT_EQ(p.h.attentes, (std::vector<int>{150}));
  EXPECT_EQ(p.h.sons.back(), "pppp");
}

}  // namespace
}  // namespace vorgal::test

namespace vorgal::test {
namespace {

// With seven full pockets, no room hands out an object that would have nowhere to go: it stays
// where it is, the flags do not move, and the companion says why.
TEST(Salles, SacPleinLesObjetsRestentEnPlace) {
  // salle is the room to enter, drapeaux holds the flags that bring the object within reach, and
  // zone is the place pressed.
  struct Cas {
    int salle;
    std::vector<std::pair<std::size_t, std::uint8_t>> drapeaux;
    int zone;
  };
  const Cas cas[] = {
      {salle::DEVANT_MAISON, {{drapeau::FIL, 1}}, 8},
      {salle::DEVANT_MAISON, {{drapeau::PIQUET, 1}}, 11},
      {salle::DEVANT_MAISON, {{drapeau::PRISON, 1}}, 29},
      {salle::DEVANT_MAISON, {{drapeau::PIERRE, 1}}, 39},
      {salle::DEVANT_MAISON, {{drapeau::FEUILLES, 1}}, 40},
      {salle::CAVE_TROLLS, {{drapeau::RIDEAU, 1}}, 24},
      {salle::CAVE_TROLLS, {{drapeau::ARAIGNEE, 2}}, 33},
      {salle::CAVE_TROLLS, {{drapeau::ELFIRIA, 1}}, 35},
      {salle::SALON, {{drapeau::PANNEAU, 1}, {drapeau::COFFRE, 1}}, 33},
      {salle::BIBLIO, {{drapeau::DICTIONNAIRE, 1}, {drapeau::PREMIERE_LETTRE, 1}, {drapeau::SECONDE_LETTRE, 1}}, 50},
      {salle::BIBLIO, {{drapeau::TIROIR, 1}}, 59},
  };
  for (const Cas& c : cas) {
    Partie p;
    for (const auto& [k, v] : c.drapeaux) p.etat().drapeaux[k] = v;
    // All seven pockets are filled with stones, so nothing more can be taken.
    for (int k = 0; k < 7; ++k) p.mettre_en_poche(k, objet::PIERRE);
    pieces(p, 500);
    // The flags are set before entering, so the room is built in the state where the object is on
    // offer.
    aller(p, c.salle);
    const auto drapeaux = p.etat().drapeaux;
    const auto poches = p.etat().poches;
    p.presser_zone(c.zone);
    // 273 is the remark about the full bag.
    EXPECT_EQ(p.dernier_texte(), 273) << "room " << c.salle << " zone " << c.zone;
    EXPECT_EQ(p.etat().drapeaux, drapeaux) << "room " << c.salle << " zone " << c.zone;
    EXPECT_EQ(p.etat().poches, poches) << "room " << c.salle << " zone " << c.zone;
    // The score stays at the 500 given just before, so there is neither a charge nor a pick-up
    // bonus.
    EXPECT_EQ(score(p), 500) << "room " << c.salle << " zone " << c.zone;
  }
}

}  // namespace
}  // namespace vorgal::test
