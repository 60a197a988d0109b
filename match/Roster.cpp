/*
 * Holds the fixed data of the match's figures and scenery. For each figure there is one entry with
 * its node and entity names, mesh, texts, skin, kick-off and after-goal places, and the Rendering
 * field it fills. The rest is the ball's spot and the scales and places of the pitch, ball,
 * figures, fence and goals. Each outfield home figure at (x, 0, -z) has its away twin at (x, 0,
 * z), and only the goalkeepers change place after a goal, 5 units deeper. An entry with a nullptr
 * mesh copies its side's first outfield mesh, so that entry must come first in its side's run.
 */
#include "match/Roster.h"

// The home side ("c", OpenGL) lines up at negative z, the away side ("f",
// Direct-X) at positive z. Node names are identifiers and the roles are
// display texts: on the home side "cAlaDx" plays on the left.
const RosterEntry Roster::kEntries[Roster::kFigures] = {
    // clang-format off
    {"cPortiere", "portiere1", "PortiereCasa.mesh", "portiere", "Paolo Ventresca", "portiere", "goalkeeper", "OpenGL", "Flickpit/SkinPaoVen", {0, 20, -38}, {0, 20, -43}, &Rendering::mcPortiere},
    {"fPortiere", "portiere2", "PortiereOspite.mesh", "portiere", "Dario Lombrici", "portiere", "goalkeeper", "Direct-X", "Flickpit/SkinDarLom", {0, 50, 38}, {0, 50, 43}, &Rendering::mfPortiere},
    {"cCentravanti", "ominoCasa1", "OminoCasa.mesh", "omino", "Nico Bellasalma", "centravanti", "forwarder", "OpenGL", "Flickpit/SkinNicBel", {10, 0, -6}, {10, 0, -6}, &Rendering::mcCentravanti},
    {"cPunta", "ominoCasa2", nullptr, "omino", "Tonio Di Sabato", "punta", "forwarder", "OpenGL", "Flickpit/SkinTonDis", {-10, 0, -6}, {-10, 0, -6}, &Rendering::mcPunta},
    {"cAlaDx", "ominoCasa3", nullptr, "omino", "Leo Pirri", "ala sinistra", "left midfielder", "OpenGL", "Flickpit/SkinLeoPir", {30, 0, -10}, {30, 0, -10}, &Rendering::mcAlaDx},
    {"cAlaSx", "ominoCasa4", nullptr, "omino", "Sergio Del Fiume", "ala destra", "right midfielder", "OpenGL", "Flickpit/SkinSerDel", {-30, 0, -10}, {-30, 0, -10}, &Rendering::mcAlaSx},
    {"cIncontrista", "ominoCasa5", nullptr, "omino", "Ettore Calabrone", "incontrista", "midfielder", "OpenGL", "Flickpit/SkinEttCal", {-15, 0, -18}, {-15, 0, -18}, &Rendering::mcIncontrista},
    {"cTrequartista", "ominoCasa6", nullptr, "omino", "Fausto Di Renzo", "trequartista", "midfielder", "OpenGL", "Flickpit/SkinFauDir", {15, 0, -18}, {15, 0, -18}, &Rendering::mcTrequartista},
    {"cTerzinoDx", "ominoCasa7", nullptr, "omino", "Nello Garbato", "terzino sinistro", "left defender", "OpenGL", "Flickpit/SkinNelGar", {28, 0, -30}, {28, 0, -30}, &Rendering::mcTerzinoDx},
    {"cTerzinoSx", "ominoCasa8", nullptr, "omino", "Pino Trezza", "terzino destro", "right defender", "OpenGL", "Flickpit/SkinPinTre", {-28, 0, -30}, {-28, 0, -30}, &Rendering::mcTerzinoSx},
    {"cStopper", "ominoCasa9", nullptr, "omino", "Ciro De Marinis", "stopper", "stopper defender", "OpenGL", "Flickpit/SkinCirDem", {9, 0, -30}, {9, 0, -30}, &Rendering::mcStopper},
    {"cLibero", "ominoCasa10", nullptr, "omino", "Enzo Pellecchia", "libero", "free defender", "OpenGL", "Flickpit/SkinEnzPel", {-9, 0, -30}, {-9, 0, -30}, &Rendering::mcLibero},
    {"fCentravanti", "ominoOspite1", "OminoOspite.mesh", "omino", "Bruno Ascolese", "centravanti", "forwarder", "Direct-X", "Flickpit/SkinBruAsc", {10, 0, 6}, {10, 0, 6}, &Rendering::mfCentravanti},
    {"fPunta", "ominoOspite2", nullptr, "omino", "Rocco Fittipaldo", "punta", "forwarder", "Direct-X", "Flickpit/SkinRocFit", {-10, 0, 6}, {-10, 0, 6}, &Rendering::mfPunta},
    {"fAlaDx", "ominoOspite3", nullptr, "omino", "Gianni R. Castaldo", "ala destra", "right midfielder", "Direct-X", "Flickpit/SkinGiaCas", {30, 0, 10}, {30, 0, 10}, &Rendering::mfAlaDx},
    {"fAlaSx", "ominoOspite4", nullptr, "omino", "Livio Zampella", "ala sinistra", "left midfielder", "Direct-X", "Flickpit/SkinLivZam", {-30, 0, 10}, {-30, 0, 10}, &Rendering::mfAlaSx},
    {"fIncontrista", "ominoOspite5", nullptr, "omino", "Sandro Orefice", "incontrista", "midfielder", "Direct-X", "Flickpit/SkinSanOre", {-15, 0, 18}, {-15, 0, 18}, &Rendering::mfIncontrista},
    {"fTrequartista", "ominoOspite6", nullptr, "omino", "Felice Manzo", "trequartista", "midfielder", "Direct-X", "Flickpit/SkinFelMan", {15, 0, 18}, {15, 0, 18}, &Rendering::mfTrequartista},
    {"fTerzinoDx", "ominoOspite7", nullptr, "omino", "Oreste Bonavita", "terzino destro", "right defender", "Direct-X", "Flickpit/SkinOreBon", {28, 0, 30}, {28, 0, 30}, &Rendering::mfTerzinoDx},
    {"fTerzinoSx", "ominoOspite8", nullptr, "omino", "Silvio Carbonara", "terzino sinistro", "left defender", "Direct-X", "Flickpit/SkinSilCar", {-28, 0, 30}, {-28, 0, 30}, &Rendering::mfTerzinoSx},
    {"fStopper", "ominoOspite9", nullptr, "omino", "Elio Santangelo", "stopper", "stopper defender", "Direct-X", "Flickpit/SkinEliSan", {9, 0, 30}, {9, 0, 30}, &Rendering::mfStopper},
    {"fLibero", "ominoOspite10", nullptr, "omino", "Tullio Ferrante", "libero", "free defender", "Direct-X", "Flickpit/SkinTulFer", {-9, 0, 30}, {-9, 0, 30}, &Rendering::mfLibero},
    // clang-format on
};

// The ball's place for every kick-off, in the pitch's local frame like every other game position.
const Ogre::Vector3 Roster::kBallSpot(0.7f, 1600.0f, 0.0f);

// Child nodes inherit this scale, so one pitch-local unit spans 300 world units in x and 400 in z,
// and each child's world size is its own scale times this one, axis by axis.
const Ogre::Vector3 Roster::kPitchScale(300.0f, 0.2f, 400.0f);
// Against the pitch scale this gives 0.13333334 × 300 = 40, 200 × 0.2 = 40 and 0.1 × 400 = 40, a
// uniform 40 on every axis, so the ball keeps its mesh's proportions.
const Ogre::Vector3 Roster::kBallScale(0.13333334f, 200.0f, 0.1f);
// Against the pitch scale a figure is 37.5 across, 30 high and 40 along the pitch.
const Ogre::Vector3 Roster::kFigureScale(0.125f, 150.0f, 0.1f);
// World size 354 by 200 by 382 along x, y and z.
const Ogre::Vector3 Roster::kFenceScale(1.18f, 1000.0f, 0.955f);
// A child's place is scaled by its parent, so this offset is 540, -40 and 600 world units along
// the pitch's axes.
const Ogre::Vector3 Roster::kFencePosition(1.8f, -200.0f, 1.5f);
// World size 51 by 50 by 48.
const Ogre::Vector3 Roster::kGoalScale(0.17f, 250.0f, 0.12f);
// The goals mirror each other at z = ±43.8, just inside the ±45 goal lines that MotionDriver aims
// restarts at; -0.2 in x is 60 world units off centre.
const Ogre::Vector3 Roster::kGoal1Position(-0.2f, 0.0f, -43.8f);
const Ogre::Vector3 Roster::kGoal2Position(-0.2f, 0.0f, 43.8f);
