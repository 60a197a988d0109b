#include "app/Application.h"

#include "app/NetworkMatch.h"

#include "ai/ComputerPlayer.h"

#include "app/ConfigFileCheck.h"
#include "app/GuiFrameListener.h"
#include "app/GuiLog.h"
#include "app/MatchMenu.h"
#include "app/MatchView.h"
#include "app/MaterialCheck.h"
#include "app/OptionsScreen.h"
#include "app/StartScreens.h"
#include "app/StillScreen.h"
#include "app/TextureCheck.h"
#include "app/WindowFit.h"
#include "hud/Hud.h"
#include "hud/OverlayScaler.h"
#include "input/Keyboard.h"
#include "input/Mouse.h"
#include "match/CameraPlacement.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/SynchronizedMovement.h"
#include "platform/EngineSettingsDialog.h"
#include "platform/EventProcessor.h"
#include "platform/FrameLimiter.h"
#include "platform/GameWindow.h"
#include "platform/QuitSignals.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "sound/SoundManager.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>

#include <Ogre.h>
#include <Overlay/OgreOverlaySystem.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <random>

Application app;

namespace
{
// The debug overlay listener lives beside the match, not in it.
GuiFrameListener* gDebugListener = nullptr;
}

namespace
{
const char* const kResourcesFile = "resources.cfg";
// The archive type of a plain folder of media.
const char* const kFolderArchive = "FileSystem";
} // namespace

Application::Application()
    : mSceneMgr(Match::shown().scene), mCamera(Match::shown().camera),
      mCameraPlayer(Match::shown().cameraPlayer), mSyncMovement(Match::shown().sync),
      mCameraPlayerTurned(Match::shown().cameraPlayerTurned),
      mMessages(Match::shown().messages), mReferee(Match::shown().referee),
      mRendering(Match::shown().rendering), mMotion(Match::shown().motion),
      mGuiRenderer(nullptr), mGuiSystem(nullptr), mGuiSheet(nullptr),
      mSelection(Match::shown().selection), mLanguage(Match::shown().language),
      mSeats(Match::shown().seats), mMenu(nullptr), mOptionsScreen(nullptr)
{
}

Application::~Application()
{
    shutdown();
}

void Application::shutdown()
{
    // The debug overlay listener goes with the engine it listens to.
    if (mRoot && gDebugListener)
        mRoot->removeFrameListener(gDebugListener);
    delete gDebugListener;
    gDebugListener = nullptr;
    delete mEventProcessor;
    mEventProcessor = nullptr;
    // The other computer is told that this one leaves.
    NetworkMatch::endNetworkPlay();
    // The computer's copy of the match has a scene of the engine's own.
    if (mSeats)
        mSeats->seat(mPlayChoice.computerSide(), nullptr);
    delete mComputer;
    mComputer = nullptr;
    delete mMenu;
    mMenu = nullptr;
    delete mOptionsScreen;
    mOptionsScreen = nullptr;
    delete mMouse;
    mMouse = nullptr;
    delete mKeyboard;
    mKeyboard = nullptr;
    // Stops the music and closes the audio output before the window goes.
    delete mSound;
    mSound = nullptr;
    if (mRoot)
    {
        // The GUI is left as it is: its window renderers live in a module
        // that the C runtime may already have unloaded at this point.
        if (mSceneMgr && mOverlaySystem)
            mSceneMgr->removeRenderQueueListener(mOverlaySystem);
        delete mOverlaySystem;
        mOverlaySystem = nullptr;
        delete mRoot;
        mRoot = nullptr;
    }
    GameWindow::close();
}

bool Application::setup()
{
    mLanguage = "ITA";

    // The engine's log goes to "ogre.log" only, not to the console.
    if (!Ogre::LogManager::getSingletonPtr())
        new Ogre::LogManager();
    Ogre::LogManager::getSingleton().createLog("ogre.log", true, false, false);
    ConfigFileCheck::requireUsableIfPresent("plugins.cfg");
    ConfigFileCheck::requireUsableIfPresent("ogre.cfg");
    ConfigFileCheck::requireUsable(kResourcesFile);
    try
    {
        mRoot = new Ogre::Root("plugins.cfg", "ogre.cfg", "ogre.log");
    }
    catch (Ogre::Exception& e)
    {
        // A plug-in that fails while it is being loaded (the GL render
        // system without a display) is unloaded again before its exception
        // reaches us: the exception's file name and its destructor went
        // with the plug-in's code. Pass on what the exception still owns,
        // and keep the exception itself alive so that it is never destroyed.
        const std::string description = e.getDescription();
        const std::string source = e.getSource();
        new std::exception_ptr(std::current_exception());
        OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, description, "Root: " + source);
    }
    ConfigFileCheck::requireRenderSystem(*mRoot, "plugins.cfg");
    mOverlaySystem = new Ogre::OverlaySystem();

    if (mRoot->restoreConfig())
        ConfigFileCheck::requireKnownOptions(*mRoot, "ogre.cfg");
    else if (!EngineSettingsDialog::show(*mRoot))
        return false;

    mRoot->initialise(false);
    mWindow = GameWindow::open(mRoot, "FlickpitArena");

    addResourceLocations();
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

    mSceneMgr = mRoot->createSceneManager();
    mSceneMgr->addRenderQueueListener(mOverlaySystem);
    TextureCheck::install(mSceneMgr);
    MaterialCheck::install(mSceneMgr);

    createCameras();

    mSceneMgr->setAmbientLight(Ogre::ColourValue(1, 1, 1, 1));

    setupGui();

    mViewport = mWindow->addViewport(mCamera, 0, 0, 0, 1, 1);
    mViewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
    WindowFit::fitCameras();

    Match& match = Match::shown();
    mRendering = new Rendering(match);
    mMatchView = new MatchView();
    match.listener = mMatchView;
    mRoot->addFrameListener(mMatchView);

    gDebugListener = new GuiFrameListener(mWindow, mCamera, mGuiRenderer);
    mRoot->addFrameListener(gDebugListener);

    mEventProcessor = new EventProcessor();
    mMouse = new Mouse();
    mKeyboard = new Keyboard();
    mEventProcessor->addKeyListener(mKeyboard);
    mEventProcessor->addMouseListener(mMouse);
    mEventProcessor->addMouseMotionListener(mMouse);
    mEventProcessor->initialise(mWindow);
    // The player's own input acts only on the player's moves, and on the
    // menu of Escape whoever's move it stopped.
    mEventProcessor->setPlayerMayAct([this] {
        return !mSeats || mSeats->localPlayerMayAct() || GamePhase::isMatchPaused(gamePhase);
    });

    mMotion = new MotionDriver(match);
    mSelection = new SelectedFigure();
    mSyncMovement = new SynchronizedMovement(match);
    mRenderTarget = mViewport->getTarget();
    mOptions = Options::load(Options::kFileName);
    mReferee = new Referee(match);
    mReferee->mGoalsToWin = mOptions.goalsToWin();
    mSeats = new Seats(match);
    mMenu = new MatchMenu();
    mOptionsScreen = new OptionsScreen();
    mMessages = new RuleMessages();

    createQuestionButtons();
    mMouse->subscribeButtons();

    mHud = new Hud();

    StartScreens::showLanguages();

    mSound = new SoundManager();
    mSound->setMusicGain(mOptions.musicGain());
    mSound->setEffectsGain(mOptions.effectsGain());

    return true;
}

void Application::seatPlayers()
{
    if (mPlayChoice.mode != PlayChoice::Mode::kAgainstComputer || mComputer)
        return;
    const std::uint32_t seed = std::random_device()();
    Match::shown().seed = seed;
    const Level level = mPlayChoice.level == PlayChoice::Level::kEasy     ? Level::kEasy
                        : mPlayChoice.level == PlayChoice::Level::kMedium ? Level::kMedium
                                                                          : Level::kHard;
    mComputer = new ComputerPlayer(mPlayChoice.computerSide(), level, seed);
    mSeats->seat(mPlayChoice.computerSide(), mComputer);
    Ogre::LogManager::getSingleton().logMessage(
        "The computer plays " + mPlayChoice.computerSide() + " at level " +
        LevelTable::settingsOf(level).name + ", seed " + std::to_string(seed));
}

void Application::createCameras()
{
    Match::shown().createCameras();
    if (mViewport)
        mViewport->setCamera(mCamera);
}

void Application::resetOverviewCamera()
{
    Match::shown().overviewCameraHome();
    if (mViewport)
        mViewport->setCamera(mCamera);
}

void Application::addResourceLocations()
{
    Ogre::ConfigFile cf;
    cf.load(kResourcesFile, "\t:=", true);
    Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
    for (const auto& section : cf.getSettingsBySection())
        for (const auto& setting : section.second)
        {
            if (setting.first == kFolderArchive)
                ConfigFileCheck::requireResourceFolder(setting.second, kResourcesFile);
            rgm.addResourceLocation(setting.second, setting.first, section.first, false);
        }
}

void Application::setupGui()
{
    GuiLog::install();
    CEGUI::OgreRenderer& renderer = CEGUI::OgreRenderer::bootstrapSystem(*mWindow);
    mGuiRenderer = &renderer;
    mGuiSystem = CEGUI::System::getSingletonPtr();

    // The GUI's data files are found through the engine's resource groups
    // of the same names (resources.cfg).
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("Imagesets");
    CEGUI::Font::setDefaultResourceGroup("Fonts");
    CEGUI::Scheme::setDefaultResourceGroup("Schemes");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("LookNFeel");
    CEGUI::WindowManager::setDefaultResourceGroup("Layouts");

    CEGUI::SchemeManager::getSingleton().createFromFile("TaharezLook.scheme");

    CEGUI::GUIContext& gui = mGuiSystem->getDefaultGUIContext();
    gui.getMouseCursor().setDefaultImage("TaharezLook/MouseArrow");
    gui.getMouseCursor().setImage(gui.getMouseCursor().getDefaultImage());
    // The GUI draws the pointer; the window system's own stays hidden.
    SDL_ShowCursor(SDL_DISABLE);

    CEGUI::FontManager::getSingleton().createFromFile("Tahoma-12.font");
    gui.setDefaultFont("Tahoma-12");

    mGuiSheet = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Sheet");
    gui.setRootWindow(mGuiSheet);
}

namespace
{
// One of the two answer buttons of the match's yes/no questions, hidden
// until a question opens. Laid out in pixels of a 1024 x 768 window, left
// from the window's centre line, under the referee's box; scaled like the
// head-up display.
struct QuestionButton
{
    const char* name;
    CEGUI::Window* Application::*field;
    float fromCentre, top, width, height;
    const char* caption;
};

const QuestionButton kQuestionButtons[] = {
    {"SI", &Application::mYesButton, -128.0f, 169.0f, 154.0f, 23.0f, "Si"},
    {"NO", &Application::mNoButton, 39.0f, 169.0f, 154.0f, 23.0f, "No"},
};

// Below this the buttons' captions would no longer fit in them.
constexpr float kSmallestButtonScale = 0.85f;
} // namespace

void Application::createQuestionButtons()
{
    for (const QuestionButton& b : kQuestionButtons)
    {
        CEGUI::Window* button =
            CEGUI::WindowManager::getSingleton().createWindow("TaharezLook/Button", b.name);
        mGuiSheet->addChild(button);
        button->setText(b.caption);
        button->setVisible(false);
        this->*b.field = button;
    }
    fitQuestionButtons(mWindow->getWidth(), mWindow->getHeight());
}

void Application::fitQuestionButtons(unsigned width, unsigned height)
{
    const float scale = std::max(OverlayScaler::factorFor(width, height), kSmallestButtonScale);
    for (const QuestionButton& b : kQuestionButtons)
        if (CEGUI::Window* button = this->*b.field)
        {
            button->setPosition(CEGUI::UVector2(CEGUI::UDim(0.5f, b.fromCentre * scale),
                                                CEGUI::UDim(0.0f, b.top * scale)));
            button->setSize(CEGUI::USize(CEGUI::UDim(0.0f, b.width * scale),
                                         CEGUI::UDim(0.0f, b.height * scale)));
        }
}

void Application::go()
{
    mEventProcessor->startProcessingEvents(true);
    // The engine's own loop, with a cap at the display's refresh rate for
    // when vertical sync is off or ignored by the driver.
    FrameLimiter limiter(FrameLimiter::displayRefreshRate());
    mRoot->getRenderSystem()->_initRenderTargets();
    mRoot->clearEventTimes();
    // A SIGTERM or SIGINT ends the loop like a close request while it runs.
    struct LoopScope
    {
        LoopScope() { QuitSignals::loopStarted(); }
        ~LoopScope() { QuitSignals::loopEnded(); }
    } loop;
    // A still screen draws nothing until something changes.
    StillScreen still;
    while (mRoot->renderOneFrame())
    {
        limiter.waitForNextFrame();
        still.restAfterFrame();
    }
}

bool Application::debugViewNeedsEveryFrame() const
{
    return gDebugListener && gDebugListener->needsEveryFrame();
}
