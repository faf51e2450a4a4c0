#pragma once
// Written by tools/pictures/pieces_h.py from tools/pictures/pieces.tsv: change the table, then run it.
#include <array>

#include "rooms/piece.h"

namespace vorgal::pieces {

// Room 1.
// zone 1: the prophetic eye open
inline constexpr Piece OEIL_OUVERT{52, 92, 123, 156};
// zone 8: the roll of wire lying on the lawn
inline constexpr Piece FIL_SUR_LA_PELOUSE{0, 140, 33, 158};
// zone 10: the gate ajar
inline constexpr Piece GRILLE_ENTROUVERTE{1, 35, 26, 68};
// zone 11: the loose post still in the fence
inline constexpr Piece PIQUET_DANS_LA_CLOTURE{36, 92, 51, 123};
// zone 15: Alvus talking, 6 frames
inline constexpr std::array<Piece, 6> ALVUS{{
    {1, 2, 59, 33}, {61, 2, 119, 33}, {121, 2, 179, 33}, {181, 2, 239, 33},
    {241, 2, 299, 33}, {301, 2, 359, 33}
}};
// zone 28: left window dark
inline constexpr Piece FENETRE_GAUCHE_SOMBRE{86, 35, 122, 72};
// zone 29: the intact glass prison
inline constexpr Piece PRISON_DE_VERRE{1249, 153, 1278, 181};
// zone 33: right window dark
inline constexpr Piece FENETRE_DROITE_SOMBRE{123, 35, 155, 72};
// zone 34: main door open
inline constexpr Piece PORTE_MANOIR_OUVERTE{1, 71, 35, 138};
// zone 35: cellar door open
inline constexpr Piece PORTE_CAVE_OUVERTE{156, 35, 192, 87};
// zone 36: Reptilia, 10 frames
inline constexpr std::array<Piece, 10> REPTILIA{{
    {423, 1, 447, 47}, {449, 1, 473, 47}, {475, 1, 499, 47}, {501, 1, 525, 47},
    {527, 1, 551, 47}, {553, 1, 577, 47}, {579, 1, 603, 47}, {605, 1, 629, 47},
    {631, 1, 655, 47}, {657, 1, 681, 47}
}};
// zone 39: the stone gone
inline constexpr Piece PIERRE_PARTIE{0, 439, 20, 448};
// Room 2.
// zone 23: curtain drawn
inline constexpr Piece RIDEAU_TIRE{306, 35, 358, 125};
// zone 24: the empty vial in the cupboard
inline constexpr Piece FIOLE_DANS_LE_PLACARD{126, 74, 140, 94};
// zone 25: troll_cligne
inline constexpr Piece TROLL_CLIGNE{125, 96, 179, 113};
// zone 28: troll_cligne2
inline constexpr Piece TROLL_CLIGNE_2{86, 74, 100, 87};
// zone 29: troll_cartes, 3 frames
inline constexpr std::array<Piece, 3> TROLL_CARTES{{
    {154, 140, 181, 167}, {183, 140, 210, 167}, {212, 140, 239, 167}
}};
// zone 30: Portilias showing
inline constexpr Piece PORTILIAS{765, 0, 798, 59};
// zone 31: the Door open
inline constexpr Piece PORTE_DU_MONDE_OUVERTE{549, 49, 617, 191};
// zone 32: the hole in the plaster
inline constexpr Piece TROU_DANS_LE_PLATRE{125, 115, 149, 138};
// zone 32: the timid creature in the hole, coins
inline constexpr Piece CREATURE_TIMIDE{151, 115, 176, 138};
// zone 33: the giant spider threatening
inline constexpr Piece ARAIGNEE_MENACANTE{683, 2, 761, 70};
// zone 33: the spider asleep in her hole, the ring gone
inline constexpr Piece ARAIGNEE_ENDORMIE{800, 2, 878, 70};
// zone 34: the magic globe with Elfiria inside
inline constexpr Piece GLOBE_AVEC_ELFIRIA{193, 35, 304, 129};
// zone 35: Elfiria (also Alminias, room 4 zone 61), 3 frames
inline constexpr std::array<Piece, 3> ELFIRIA{{
    {360, 49, 422, 135}, {423, 49, 485, 135}, {486, 49, 548, 135}
}};
// Room 3.
// zone 3: the painting tilted
inline constexpr Piece TABLEAU_PENCHE{241, 131, 274, 168};
// zone 29: ghost (zone 29 moved to 141,108, 84x77), 6 frames
inline constexpr std::array<Piece, 6> FANTOME{{
    {2, 171, 86, 248}, {89, 171, 172, 248}, {176, 171, 258, 248}, {263, 171, 344, 248},
    {350, 171, 430, 248}, {437, 171, 516, 248}
}};
// zone 30: the keeper of the stairs
inline constexpr Piece GARDIEN_DE_L_ESCALIER{367, 251, 436, 376};
// zone 31: the medallion in the crack
inline constexpr Piece MEDAILLON_DANS_LA_FENTE{619, 49, 633, 69};
// zone 32: panel open, chest closed
inline constexpr Piece PANNEAU_OUVERT_COFFRE_FERME{619, 72, 695, 168};
// zone 32: panel open, chest open
inline constexpr Piece PANNEAU_OUVERT_COFFRE_OUVERT{697, 72, 773, 168};
// zone 34: Mycrolas showing
inline constexpr Piece MYCROLAS{775, 61, 799, 98};
// zone 35: fire (zone 35 moved to 390,228), 6 frames
inline constexpr std::array<Piece, 6> FEU{{
    {1, 251, 59, 368}, {61, 251, 119, 368}, {121, 251, 179, 368}, {181, 251, 239, 368},
    {241, 251, 299, 368}, {301, 251, 359, 368}
}};
// zone 36: cabinet button pressed
inline constexpr Piece BOUTON_DU_MEUBLE_ENFONCE{177, 115, 190, 133};
// zone 37: the cabinet open
inline constexpr Piece MEUBLE_OUVERT{520, 193, 637, 282};
// zone 38: left dial, 4 frames
inline constexpr std::array<Piece, 4> CADRAN_GAUCHE{{
    {340, 136, 347, 161}, {349, 136, 356, 161}, {358, 136, 365, 161}, {367, 136, 374, 161}
}};
// zone 38: cabinet open: compost heap (zone 38 moved)
inline constexpr Piece TAS_DE_TERREAU{635, 49, 659, 69};
// zone 39: right dial, 4 frames
inline constexpr std::array<Piece, 4> CADRAN_DROIT{{
    {376, 136, 383, 161}, {385, 136, 392, 161}, {394, 136, 401, 161}, {403, 136, 410, 161}
}};
// zone 39: cabinet open: inside (zone 39 moved)
inline constexpr Piece INTERIEUR_DU_MEUBLE{437, 318, 479, 353};
// zone 40: left candle lit
inline constexpr Piece BOUGIE_GAUCHE_ALLUMEE{291, 131, 304, 165};
// zone 41: right candle lit
inline constexpr Piece BOUGIE_DROITE_ALLUMEE{323, 131, 338, 165};
// zone 42: the oil lamp lit
inline constexpr Piece LAMPE_ALLUMEE{639, 170, 666, 260};
// zone 45: the Genie of Fire, 2 frames
inline constexpr std::array<Piece, 2> GENIE{{
    {490, 284, 539, 342}, {540, 284, 588, 342}
}};
// Room 4.
// zone 50: the Dictionary of Magic glowing
inline constexpr Piece DICTIONNAIRE_BRILLANT{127, 453, 149, 477};
// zone 54: lectern open (zone 54 moved)
inline constexpr Piece PUPITRE_OUVERT{82, 378, 152, 450};
// zone 57: the temple door glowing
inline constexpr Piece PORTE_DU_TEMPLE_BRILLANTE{0, 370, 76, 413};
// zone 58: bookcase door open
inline constexpr Piece PORTE_DU_RAYONNAGE_OUVERTE{154, 377, 206, 416};
// zone 59: drawer open, empty
inline constexpr Piece TIROIR_OUVERT_VIDE{208, 377, 255, 416};
// zone 59: drawer open, a key inside
inline constexpr Piece TIROIR_OUVERT_AVEC_CLE{378, 377, 426, 416};
// zone 60: hole opening, 5 frames
inline constexpr std::array<Piece, 5> TROU_QUI_S_OUVRE{{
    {1, 414, 12, 438}, {14, 414, 25, 438}, {27, 414, 38, 438}, {40, 414, 51, 438},
    {53, 414, 64, 438}
}};
// zone 61: Alminias (same cells as Elfiria), 3 frames
inline constexpr std::array<Piece, 3> ALMINIAS{{
    {360, 49, 422, 135}, {423, 49, 485, 135}, {486, 49, 548, 135}
}};
// zone 61: Alminias in his hole, captive
inline constexpr Piece ALMINIAS_CAPTIF{649, 262, 730, 356};
// zone 62: Tayakout (zone 62 moved to 330,230), 3 frames
inline constexpr std::array<Piece, 3> TAYAKOUT{{
    {620, 367, 763, 506}, {765, 367, 908, 506}, {910, 367, 1053, 506}
}};
// zone 64: Bodislav, 3 frames
inline constexpr std::array<Piece, 3> BODISLAV{{
    {287, 377, 317, 407}, {317, 377, 347, 407}, {347, 377, 377, 407}
}};
// zone 65: pentagram, 4 frames
inline constexpr std::array<Piece, 4> PENTAGRAMME{{
    {156, 418, 230, 566}, {232, 418, 311, 566}, {313, 418, 403, 566}, {405, 418, 495, 566}
}};
// zone 66: keypad, painted on the window at 380/400/420,300, 10 frames
inline constexpr std::array<Piece, 10> CHIFFRE_SUR_LE_MUR{{
    {620, 508, 640, 531}, {640, 508, 660, 531}, {660, 508, 680, 531}, {680, 508, 700, 531},
    {700, 508, 720, 531}, {720, 508, 740, 531}, {740, 508, 760, 531}, {760, 508, 780, 531},
    {780, 508, 800, 531}, {800, 508, 820, 531}
}};
// zone 66: the row of keypad digits 0 to 9
inline constexpr Piece RANGEE_DE_CHIFFRES{620, 508, 818, 531};
// zone 67: Bodislav's door open
inline constexpr Piece PORTE_DE_BODISLAV_OUVERTE{505, 367, 618, 551};
// Room 5.
// zone 22: Sire Ferblanc: visor down, snoring, 6 frames
inline constexpr std::array<Piece, 6> FERBLANC{{
    {2, 572, 82, 812}, {84, 572, 164, 812}, {166, 572, 246, 812}, {248, 572, 328, 812},
    {330, 572, 410, 812}, {412, 572, 492, 812}
}};
// zone 4: Dame Ombeline: eyes open, 3 frames
inline constexpr std::array<Piece, 3> OMBELINE{{
    {500, 572, 564, 672}, {566, 572, 630, 672}, {632, 572, 696, 672}
}};
// zone 9: console drawer open, the matches inside
inline constexpr Piece TIROIR_AVEC_ALLUMETTES{700, 572, 780, 627};
// zone 9: console drawer open, empty
inline constexpr Piece TIROIR_VIDE{782, 572, 862, 627};
// zone 12: the far end lit: sconce lit, door closed, stones unlit
inline constexpr Piece FOND_ECLAIRE{866, 572, 966, 687};
// zone 14: small door open, the tuning fork in the niche
inline constexpr Piece PORTE_NICHE_AVEC_DIAPASON{970, 572, 1004, 650};
// zone 14: small door open, the niche empty
inline constexpr Piece PORTE_NICHE_VIDE{1006, 572, 1040, 650};
// zone 15: the blue stone lit (whole cell, on the lit far end)
inline constexpr Piece PIERRE_BLEUE_ALLUMEE{1044, 572, 1060, 588};
// zone 16: the yellow stone lit (whole cell, on the lit far end)
inline constexpr Piece PIERRE_JAUNE_ALLUMEE{1062, 572, 1078, 588};
// zone 17: the green stone lit (whole cell, on the lit far end)
inline constexpr Piece PIERRE_VERTE_ALLUMEE{1080, 572, 1096, 588};
// zone 19: the lemon tree without its lemon
inline constexpr Piece CITRONNIER_SANS_CITRON{1100, 572, 1160, 692};
// zone 21: the gardener's basket empty
inline constexpr Piece PANIER_VIDE{1164, 572, 1191, 606};
// zone 27: the loose flagstone lifted
inline constexpr Piece DALLE_SOULEVEE{500, 700, 550, 742};
// zone 28: the boot tipped up, empty
inline constexpr Piece BOTTE_RENVERSEE{564, 700, 616, 731};
// Room 8.
// zone 4: the sword taken: the empty chain hangs from its hooks
inline constexpr Piece EPEE_DECROCHEE{990, 872, 1118, 902};
// zone 5: the padlock open, yawning
inline constexpr Piece CADENAS_OUVERT{622, 950, 646, 976};
// zone 5: the padlock snoring: breathing in, 2 frames
inline constexpr std::array<Piece, 2> CADENAS_RONFLE{{
    {648, 950, 672, 976}, {674, 950, 698, 976}
}};
// zone 6: the wardrobe open: black robes, the old coat, boots and a spare pointed hat
inline constexpr Piece ARMOIRE_OUVERTE{2, 872, 118, 1080};
// zone 8: Margot's nest with the gem, the broken key gone
inline constexpr Piece NID_AVEC_LA_PIERRE{1120, 872, 1184, 906};
// zone 9: Margot: perched, 4 frames
inline constexpr std::array<Piece, 4> MARGOT{{
    {782, 872, 832, 924}, {834, 872, 884, 924}, {886, 872, 936, 924}, {938, 872, 988, 924}
}};
// zone 10: the bed curtains open: black sheets, the pillow and the teddy bear
inline constexpr Piece RIDEAUX_OUVERTS{120, 872, 352, 1072};
// zone 12: the alarm clock ringing, 2 frames
inline constexpr std::array<Piece, 2> REVEIL_SONNE{{
    {526, 950, 556, 990}, {558, 950, 588, 990}
}};
// zone 12: the alarm clock gone, its clean mark in the dust on the diary (past the zone, over the cover)
inline constexpr Piece REVEIL_PARTI{590, 950, 620, 996};
// zone 16: the veil lifted: the mirror broken
inline constexpr Piece VOILE_SOULEVE{354, 872, 438, 1032};
// zone 16: the mirror frame empty
inline constexpr Piece CADRE_VIDE{440, 872, 524, 1032};
// zone 17: the cloche lifted: a hot leg of lamb on the tray
inline constexpr Piece CLOCHE_SOULEVEE{526, 872, 616, 944};
// zone 17: the tray empty but for crumbs
inline constexpr Piece PLATEAU_VIDE{618, 872, 708, 944};
// zone 20: the slippers tipped over, empty
inline constexpr Piece PANTOUFLES_RENVERSEES{1186, 872, 1236, 906};
// Room 4.
// zone 54: lectern open, wedged by the flat stone, the gem gone
inline constexpr Piece PUPITRE_CALE_VIDE{710, 872, 780, 944};
// Room 9.
// zone 1: the Red Veil torn: blue sky, the sun and its rays
inline constexpr Piece VOILE_DECHIRE{0, 1170, 200, 1280};
// zone 5: Vorgal: arms crossed, 5 frames
inline constexpr std::array<Piece, 5> VORGAL{{
    {202, 1170, 268, 1292}, {270, 1170, 336, 1292}, {338, 1170, 404, 1292}, {406, 1170, 472, 1292},
    {474, 1170, 540, 1292}
}};
// zone 5: smoke: a small puff, 2 frames
inline constexpr std::array<Piece, 2> FUMEE{{
    {542, 1170, 608, 1292}, {610, 1170, 676, 1292}
}};
// zone 6: umbrella: the huge black umbrella, 3 frames
inline constexpr std::array<Piece, 3> PARAPLUIE{{
    {678, 1170, 780, 1240}, {782, 1170, 884, 1240}, {886, 1170, 988, 1240}
}};
// zone 4: a patch of sunlight on the ground
inline constexpr Piece SOLEIL_AU_SOL{990, 1170, 1064, 1200};
// zone 17: the helmet tipped over, empty
inline constexpr Piece CASQUE_RENVERSE{1066, 1170, 1118, 1212};
// zone 29: the chest open, gold coins
inline constexpr Piece COFFRE_OUVERT{1120, 1170, 1162, 1200};
// zone 8: Vorgal in the shadow: trembling in the shadow, 5 frames
inline constexpr std::array<Piece, 5> VORGAL_DANS_L_OMBRE{{
    {0, 1294, 66, 1404}, {68, 1294, 134, 1404}, {136, 1294, 202, 1404}, {204, 1294, 270, 1404},
    {272, 1294, 338, 1404}
}};

}  // namespace vorgal::pieces
