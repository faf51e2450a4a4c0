#include "platform/sdl/voix.h"

#include <SDL_mixer.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vorgal {

namespace {
// A cheeky young companion: a little quicker and higher than espeak's defaults (175, 50),
// but slow enough to follow in a second language.
constexpr int DEBIT = 165, HAUTEUR = 62, AMPLITUDE_INTONATION = 60;
// Milliseconds of sound per synthesis callback: the first remark starts after one of them.
constexpr int MORCEAU_MS = 40;

bool utf8_valide(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int suite = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (suite < 0 || (suite > 0 && i + suite >= s.size())) return false;
    for (int k = 1; k <= suite; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += suite + 1;
  }
  return true;
}

// Texts read from old Latin-1 files would otherwise be spelt out byte by byte.
std::string en_utf8(const std::string& s) {
  if (utf8_valide(s)) return s;
  std::string r;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      r += ch;
    } else {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

struct Demande {
  std::string texte;
  std::uint64_t generation = 0;
  std::promise<void> premiers;
  std::promise<std::size_t> fin;
};

using Morceau = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* c) { Mix_FreeChunk(c); })>;
}  // namespace

struct Voix::Etat {
  bool mixeur = false;
  int frequence_sortie = 22050, canaux_sortie = 1;

  // Requests: a queue of one, a newer request replaces the pending one.
  std::mutex m;
  std::condition_variable cv;
  std::optional<Demande> attente;
  bool arret = false;

  // The samples made and not yet played, at the mixer's rate. The generation grows with
  // every request and every silence: samples of an older one are dropped, its synthesis stopped.
  std::mutex m_flux;
  std::vector<std::int16_t> flux;
  std::size_t lu = 0;
  std::atomic<std::uint64_t> generation{0};

  // Played in a loop on the voice's channel; the effect below replaces it with the samples.
  std::vector<std::uint8_t> silence_donnees = std::vector<std::uint8_t>(2048, 0);
  Morceau silence;

  // Touched by the worker only.
  bool espeak_pret = false, espeak_absent = false;
  int frequence_espeak = 22050;

  std::thread fil;

  bool initialiser();
  void travailler();
};

namespace {
// What one synthesis needs inside espeak's callback.
struct EnCours {
  Voix::Etat* etat;
  std::uint64_t generation;
  Demande* demande;
  std::size_t produits = 0;
  bool premiers_donnes = false;
  // Linear resampling, carried from one callback to the next.
  double phase = 0;
  std::int16_t precedent = 0;
};

int rappel(short* wav, int n, espeak_EVENT* evenements) {
  auto* c = static_cast<EnCours*>(evenements ? evenements->user_data : nullptr);
  if (!c) return 0;
  Voix::Etat& e = *c->etat;
  if (e.generation.load() != c->generation) return 1;  // a newer request: stop here
  if (!wav || n <= 0) return 0;
  std::vector<std::int16_t> sortie;
  if (e.frequence_espeak == e.frequence_sortie) {
    sortie.assign(wav, wav + n);
  } else {
    const double pas = static_cast<double>(e.frequence_espeak) / e.frequence_sortie;
    double t = c->phase;
    for (; t < n; t += pas) {
      const auto i = static_cast<int>(t);
      const double a = i == 0 ? c->precedent : wav[i - 1], b = wav[i];
      const double f = t - i;
      sortie.push_back(static_cast<std::int16_t>(a + (b - a) * f));
    }
    c->phase = t - n;
    c->precedent = wav[n - 1];
  }
  {
    const std::lock_guard l(e.m_flux);
    if (e.generation.load() != c->generation) return 1;
    e.flux.insert(e.flux.end(), sortie.begin(), sortie.end());
  }
  c->produits += sortie.size();
  if (!c->premiers_donnes && !sortie.empty()) {
    c->premiers_donnes = true;
    c->demande->premiers.set_value();
  }
  return 0;
}

// On the audio thread, under the mixer's lock: the looping silence becomes the voice.
void effet(int, void* flux_sortie, int octets, void* donnee) {
  auto& e = *static_cast<Voix::Etat*>(donnee);
  auto* s = static_cast<std::int16_t*>(flux_sortie);
  const std::size_t trames = static_cast<std::size_t>(octets) / sizeof(std::int16_t) / e.canaux_sortie;
  const std::lock_guard l(e.m_flux);
  std::size_t t = 0;
  for (; t < trames && e.lu < e.flux.size(); ++t, ++e.lu)
    for (int k = 0; k < e.canaux_sortie; ++k) *s++ = e.flux[e.lu];
  for (; t < trames; ++t)
    for (int k = 0; k < e.canaux_sortie; ++k) *s++ = 0;
  if (e.lu == e.flux.size()) {
    e.flux.clear();
    e.lu = 0;
  }
}
}  // namespace

bool Voix::Etat::initialiser() {
  if (espeak_pret || espeak_absent) return espeak_pret;
  espeak_absent = true;
  espeak_ng_InitializePath(nullptr);  // ESPEAK_DATA_PATH, else the system's data
  espeak_ng_ERROR_CONTEXT contexte = nullptr;
  espeak_ng_STATUS etat = espeak_ng_Initialize(&contexte);
  if (etat == ENS_OK) etat = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, MORCEAU_MS, nullptr);
  if (etat != ENS_OK) {
    char message[256] = "";
    espeak_ng_GetStatusCodeMessage(etat, message, sizeof message);
    espeak_ng_ClearErrorContext(&contexte);
    std::fprintf(stderr, "vorgal: the companion stays silent (espeak-ng: %s)\n", message);
    return false;
  }
  espeak_pret = true;  // from here espeak_Terminate is owed
  if (espeak_SetVoiceByName("fr") != EE_OK) {
    std::fprintf(stderr, "vorgal: the companion stays silent (espeak-ng has no French voice)\n");
    return false;
  }
  espeak_SetSynthCallback(rappel);
  espeak_SetParameter(espeakRATE, DEBIT, 0);
  espeak_SetParameter(espeakPITCH, HAUTEUR, 0);
  espeak_SetParameter(espeakRANGE, AMPLITUDE_INTONATION, 0);
  frequence_espeak = espeak_ng_GetSampleRate();
  espeak_absent = false;
  return true;
}

void Voix::Etat::travailler() {
  for (;;) {
    Demande d;
    {
      std::unique_lock l(m);
      cv.wait(l, [&] { return arret || attente; });
      if (arret) return;
      d = std::move(*attente);
      attente.reset();
    }
    if (!initialiser()) continue;  // silent: the request's promises break
    EnCours c{this, d.generation, &d};
    espeak_Synth(d.texte.c_str(), d.texte.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &c);
    if (generation.load() == d.generation) {
      if (!c.premiers_donnes) d.premiers.set_value();
      d.fin.set_value(c.produits);
    }
  }
}

Voix::Voix(bool sur_le_mixeur) : e_(std::make_unique<Etat>()) {
  if (sur_le_mixeur) {
    int frequence = 0, canaux = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequence, &format, &canaux) && format == AUDIO_S16SYS && canaux > 0) {
      e_->frequence_sortie = frequence;
      e_->canaux_sortie = canaux;
      e_->silence.reset(Mix_QuickLoad_RAW(e_->silence_donnees.data(), static_cast<Uint32>(e_->silence_donnees.size())));
      e_->mixeur = e_->silence != nullptr;
    }
    if (!e_->mixeur) std::fprintf(stderr, "vorgal: the companion stays silent (no 16-bit mixer)\n");
  }
  e_->fil = std::thread([e = e_.get()] { e->travailler(); });
}

Voix::~Voix() {
  {
    const std::lock_guard l(e_->m);
    e_->arret = true;
    ++e_->generation;  // stops a synthesis under way
  }
  e_->cv.notify_one();
  e_->fil.join();
  // The channel stops, and its effect goes with it, before the looping chunk is freed.
  if (e_->mixeur) Mix_HaltChannel(CANAL);
  e_->silence.reset();
  if (e_->espeak_pret) espeak_Terminate();
}

void Voix::taire() {
  if (e_->mixeur) Mix_HaltChannel(CANAL);
  {
    const std::lock_guard l(e_->m_flux);
    ++e_->generation;
    e_->flux.clear();
    e_->lu = 0;
  }
  const std::lock_guard l(e_->m);
  e_->attente.reset();
}

Voix::Suivi Voix::parler_suivi(const std::string& texte) {
  taire();
  Demande d;
  d.texte = en_utf8(texte);
  d.generation = e_->generation.load();
  Suivi s{d.premiers.get_future(), d.fin.get_future()};
  if (e_->mixeur && Mix_PlayChannel(CANAL, e_->silence.get(), -1) == CANAL)
    Mix_RegisterEffect(CANAL, effet, nullptr, e_.get());
  {
    const std::lock_guard l(e_->m);
    e_->attente = std::move(d);
  }
  e_->cv.notify_one();
  return s;
}

void Voix::parler(const std::string& texte) { parler_suivi(texte); }

}  // namespace vorgal
