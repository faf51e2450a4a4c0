#pragma once
// The room modules: click procedure, scene on entry (ending with the
// room's own entry animation), and for the rooms whose look changes, the entry text that fits it.
#include <span>

#include "core/jeu.h"

namespace vorgal {
namespace salles {
// The rooms by number, for Jeu's constructor; entry 0 stands for no room.
std::span<const ModuleSalle> table();
}  // namespace salles
namespace devant_maison {
void clic_zone(Jeu& j, int index, int bouton, float x, float y);
void scene(Jeu& j);
}  // namespace devant_maison
namespace cave_trolls {
void clic_zone(Jeu& j, int index, int bouton, float x, float y);
void scene(Jeu& j);
}  // namespace cave_trolls
namespace salon {
void clic_zone(Jeu& j, int index, int bouton, float x, float y);
void scene(Jeu& j);
}  // namespace salon
namespace biblio {
void clic_zone(Jeu& j, int index, int bouton, float x, float y);
void scene(Jeu& j);
}  // namespace biblio
namespace couloir {
void clic_zone(Jeu& j, int index, int bouton, float x, float y);
void scene(Jeu& j);
int texte_entree(const Etat& e, Entree comment);
}  // namespace couloir
namespace chambre {
void clic_zone(Jeu& j, int index, int bouton, float x, float y);
void scene(Jeu& j);
int texte_entree(const Etat& e, Entree comment);
}  // namespace chambre
namespace monde {
void clic_zone(Jeu& j, int index, int bouton, float x, float y);
void scene(Jeu& j);
int texte_entree(const Etat& e, Entree comment);
}  // namespace monde
}  // namespace vorgal
