#include "app/App.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/CommandLine.h"
#include "app/FrameTimes.h"
#include "app/SafeEdges.h"
#include "app/ScriptRunner.h"
#include "app/WebFileExchange.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlAudio.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlFiles.h"
#include "engine/render/SdlInput.h"
#include "engine/render/SdlPainter.h"
#include "game/GameSetup.h"
#include "game/boot/ProgressCommand.h"

namespace app {
namespace {

constexpr float kHeadlessFrame = 1.f / 60;
constexpr int kHeadlessDefaultFrames = 180;  // 3 s

std::string SdlOwnedString(char* text, const std::string& fallback) {
  std::string s = text ? text : fallback;
  SDL_free(text);
  return s;
}

std::string DefaultContentDir() {
  std::string base = SdlOwnedString(SDL_GetBasePath(), "");
  return base.empty() ? std::string("content") : (std::filesystem::path(base) / "content").string();
}

std::string DefaultDataDir() {
  std::string pref = SdlOwnedString(SDL_GetPrefPath("TinkerAnvil", "tinker-anvil"), "");
  return pref.empty() ? std::string("data") : pref;
}

// The player's Downloads folder, "" when there is none.
std::string DownloadsFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return "";
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::path(home) / "Downloads";
  return std::filesystem::is_directory(folder, ec) ? folder.string() : "";
}

// Everything one run owns, in the order it must be torn down (last member first).
class Run {
 public:
  explicit Run(const AppOptions& options) : options_(options), sdl_(!options.headless) {}
  int Start();

 private:
  bool OpenScreen();
  // Tells the engine the screen's current shape and safe edges (the window may have turned).
  void FollowScreen();
  void Render();
  bool PollEvents();
  void Pace(Uint64 frameStart);
  bool StepScriptFrame();
  std::string Screenshot(const std::string& file);
  // Where headless screenshots and a script's relative files go by default.
  std::string ShotsFolder() const {
    return (std::filesystem::path(config_.dataDir) / "screenshots").string();
  }
  ScriptHooks Hooks();
  int RunScript();
  int RunHeadless();
  int RunWindow();
  // One windowed frame: events, a step by the time since the last one, drawing. False once
  // the game should end. The desktop loop paces it; a browser calls it once per frame.
  bool RunOneFrame();

  AppOptions options_;
  engine::render::SdlContext sdl_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::render::Screen> screen_;
  engine::render::WindowScreen* window_ = nullptr;
  std::unique_ptr<engine::render::SdlPainter> painter_;
  std::unique_ptr<engine::render::SdlInputRouter> router_;
  game::GameConfig config_;
  Uint64 lastFrame_ = 0;
#ifdef __EMSCRIPTEN__
 public:
  // One automation line from the page, between the browser's frames: its output, then "ok"
  // or "error: message", as an interactive script answers.
  std::string RunPageLine(const std::string& line);

 private:
  std::unique_ptr<ScriptRunner> pageScript_;

 public:
  FrameTimes frameTimes;  // read by the page's test through tinker_anvil_frame_times
  std::string PagePoint(float x, float y) const {
    engine::Vec2 p = window_ ? window_->LogicalToWindow({x, y}) : engine::Vec2{x, y};
    return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]";
  }
#endif
};

#ifdef __EMSCRIPTEN__
Run* pageRun = nullptr;  // the windowed run the page's script entry talks to

std::string Run::RunPageLine(const std::string& line) {
  if (!pageScript_) pageScript_ = std::make_unique<ScriptRunner>(*engine_, Hooks());
  std::ostringstream out;
  std::string error = pageScript_->RunLine(line, out);
  out << (error.empty() ? "ok" : "error: " + error) << "\n";
  return out.str();
}
#endif

// Whether the system asks for reduced motion: a browser says so through the
// prefers-reduced-motion media query; SDL has no such question on the desktop.
bool DeviceAsksForLessMotion() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT({
           return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1
                                                                                                           : 0;
         }) != 0;
#else
  return false;
#endif
}

// The first preferred language of the device ("pl", "de", ...), "en" when it says none.
std::string DeviceLanguage() {
  std::string language = "en";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) language = locales[0].language;
    SDL_free(locales);
  }
  return language;
}

int Run::Start() {
  if (!sdl_.ok()) {
    std::cerr << "tinker-anvil: " << sdl_.error() << "\n";
    return 1;
  }
  config_.dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  config_.contentDir = options_.contentDir.empty() ? DefaultContentDir() : options_.contentDir;
  config_.adsMode = options_.ads;
  config_.startLevel = options_.level;
  config_.startSandbox = options_.sandbox;

  engine::EngineOptions eo;
  eo.screenWidth = options_.width;
  eo.screenHeight = options_.height;
  eo.seed = options_.seed;
  eo.contentDir = config_.contentDir;
  engine_ = std::make_unique<engine::Engine>(eo);
  engine_->resources.SetContentFiles(engine::render::SdlContentFiles());
  engine_->application.platform = options_.platform;
  if (!options_.systemLanguage.empty())
    engine_->application.systemLanguage = options_.systemLanguage;
  else if (!options_.headless)
    engine_->application.systemLanguage = DeviceLanguage();  // headless runs stay reproducible
  engine_->application.systemReducedMotion =
      options_.systemReducedMotion || (!options_.headless && DeviceAsksForLessMotion());
  if (options_.date)
    engine_->clock.Set(*options_.date);
  else if (options_.headless)
    engine_->clock.SetNow(engine_->clock.Now());  // from the start on, the clock follows game time
  if (!OpenScreen()) return 1;
  FollowScreen();
  painter_ = std::make_unique<engine::render::SdlPainter>(screen_->renderer(), engine_->resources);
  // A headless run stays silent; the engine still records what it would have played.
  if (!options_.headless) engine_->audio.SetBackend(std::make_unique<engine::render::SdlAudioBackend>());
  // Links open in the system's browser only from a window; headless runs just log them.
  if (!options_.headless)
    engine_->application.SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });

  game::InstallGame(*engine_, config_);
  // Progress files: downloads and the file dialog in a browser; on a desktop with a window
  // the Downloads folder when there is one, else (headless runs too) the data folder.
  if (auto web = MakeWebFileExchange())
    engine_->services.files.SetBackend(std::move(web));
  else if (!options_.headless)
    if (std::string downloads = DownloadsFolder(); !downloads.empty()) engine_->services.files.SetFolder(downloads);
  int status = !options_.script.empty() ? RunScript() : options_.headless ? RunHeadless() : RunWindow();
  // A failure the game reported (no usable database, a level the content lacks) wins.
  return status != 0 ? status : engine_->application.ExitStatus();
}

bool Run::OpenScreen() {
  std::string error;
  if (options_.headless) {
    screen_ = engine::render::OffscreenScreen::Create(options_.width, options_.height, &error);
  } else {
    auto window =
        engine::render::WindowScreen::Create("Tinker Anvil", options_.width, options_.height, &error);
    window_ = window.get();
    screen_ = std::move(window);
  }
  if (!screen_) {
    std::cerr << "tinker-anvil: " << error << (options_.headless ? "" : " (try --headless)") << "\n";
    return false;
  }
  if (window_) {
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy")
      engine::LogInfo("no display (video driver " + driver +
                      "): the window is invisible; --headless is the way to run here");
    auto* w = window_;
    router_ = std::make_unique<engine::render::SdlInputRouter>(
        engine_->input, [w](float x, float y) { return w->WindowToLogical(x, y); },
        [w](float x, float y) { return w->NormalizedToLogical(x, y); },
        options_.platform == engine::Platform::Desktop);
  }
  return true;
}

void Run::FollowScreen() {
  if (window_) window_->FollowWindowShape();
  int w = screen_->width(), h = screen_->height();
  engine_->SetScreenSize(w, h);
  engine_->SetSafeInsets(SafeInsetsInPixels(options_.safeArea, w, h));
}

void Run::Render() {
  // Pictures the last frame did not draw may go now that it is on screen.
  painter_->textures().BeginFrame();
  screen_->BeginFrame();
  engine_->Render(*painter_);
  screen_->EndFrame();
}

bool Run::PollEvents() {
  SDL_Event e;
  bool keepGoing = true;
  while (SDL_PollEvent(&e))
    if (router_ && !router_->Handle(e)) keepGoing = false;
  return keepGoing;
}

void Run::Pace([[maybe_unused]] Uint64 frameStart) {
#ifndef __EMSCRIPTEN__  // a browser paces its frames itself; a delay there only blocks the page
  int rate = engine_->time.targetFrameRate > 0 ? engine_->time.targetFrameRate : 60;
  double elapsed =
      static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
  double wait = 1.0 / rate - elapsed;
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
#endif
}

// Script frames are always 1/60 s so that a script does the same thing in a window.
bool Run::StepScriptFrame() {
  if (options_.headless) {
    engine_->Step(kHeadlessFrame);
    return true;
  }
  Uint64 start = SDL_GetPerformanceCounter();
  bool keepGoing = PollEvents();
  FollowScreen();
  engine_->Step(kHeadlessFrame);
  Render();
  Pace(start);
  return keepGoing;
}

std::string Run::Screenshot(const std::string& file) {
  Render();
  return screen_->SavePng(file) ? "" : "cannot write screenshot " + file;
}

ScriptHooks Run::Hooks() {
  ScriptHooks hooks;
  hooks.stepFrame = [this] { return StepScriptFrame(); };
  hooks.screenshot = [this](const std::string& file) { return Screenshot(file); };
  hooks.databasePath = game::WorkingDatabasePath(config_);
  hooks.outputDir = options_.outputDir.empty() ? ShotsFolder() : options_.outputDir;
  return hooks;
}

int Run::RunScript() {
  ScriptRunner runner(*engine_, Hooks());
  if (options_.script == "-") return runner.RunInteractive(std::cin, std::cout);
  std::ifstream file(options_.script);
  std::error_code ec;
  if (!file || std::filesystem::is_directory(options_.script, ec)) {
    std::cerr << "tinker-anvil: cannot read script " << options_.script << "\n";
    return 2;
  }
  return runner.RunScript(file, std::cout, std::cerr);
}

int Run::RunHeadless() {
  long long frames = options_.frames.value_or(kHeadlessDefaultFrames);
  for (long long i = 0; i < frames && !engine_->application.QuitRequested(); ++i)
    engine_->Step(kHeadlessFrame);
  std::filesystem::path folder = ShotsFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string file = (folder / "headless.png").string();
  if (!Screenshot(file).empty()) return 1;
  std::cout << "Headless run: screenshot written to " << file << std::endl;
  if (int status = engine_->application.ExitStatus(); status != 0)
    std::cerr << "tinker-anvil: the game could not start (see the log above)\n";
  return 0;
}

bool Run::RunOneFrame() {
  Uint64 start = SDL_GetPerformanceCounter();
  if (!PollEvents() || engine_->application.QuitRequested()) return false;
  FollowScreen();
  float dt = static_cast<float>(static_cast<double>(start - lastFrame_) / SDL_GetPerformanceFrequency());
  lastFrame_ = start;
  engine_->Step(std::clamp(dt, 0.001f, 0.1f));
  Render();
  return true;
}

int Run::RunWindow() {
  lastFrame_ = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
  pageRun = this;
  // The browser owns the loop and paces it to the display, calling the frame after main
  // has returned (RunApp keeps the run alive for it).
  emscripten_set_main_loop_arg(
      [](void* arg) {
        auto* run = static_cast<Run*>(arg);
        double start = emscripten_get_now();
        if (!run->RunOneFrame()) emscripten_cancel_main_loop();
        double end = emscripten_get_now();
        run->frameTimes.Add(end - start, end);
      },
      this, 0, 0);
  return 0;
#endif
  for (long long frame = 0; !options_.frames || frame < *options_.frames; ++frame) {
    Uint64 start = SDL_GetPerformanceCounter();
    if (!RunOneFrame()) break;
    Pace(start);
  }
  return 0;
}

}  // namespace

int RunApp(const std::vector<std::string>& args) {
  CommandLine parsed = ParseCommandLine(args);
  if (!parsed.options) {
    std::cerr << "tinker-anvil: " << parsed.error << "\nRun tinker-anvil --help for the options.\n";
    return 2;
  }
  if (parsed.options->help) {
    std::cout << UsageText();
    return 0;
  }
  if (const AppOptions& o = *parsed.options; !o.exportProgress.empty() || !o.importProgress.empty()) {
    game::GameConfig config;
    config.dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    config.contentDir = o.contentDir.empty() ? DefaultContentDir() : o.contentDir;
    return game::RunProgressCommand(config, o.exportProgress.empty() ? game::ProgressCommand::Import
                                                                      : game::ProgressCommand::Export,
                                    o.exportProgress.empty() ? o.importProgress : o.exportProgress,
                                    std::cout, std::cerr);
  }
#ifdef __EMSCRIPTEN__
  // A windowed run goes on in the browser's frames after this returns, so it is never freed.
  Run* run = new Run(*parsed.options);
  return run->Start();
#else
  Run run(*parsed.options);
  return run.Start();
#endif
}

}  // namespace app

#ifdef __EMSCRIPTEN__
// The automation script language for the page (platform/web/index.html wraps it as
// tinkerAnvil.run(line)); the same commands as --script. The answer lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tinker_anvil_run_line(const char* line) {
  static std::string answer;
  answer = app::pageRun ? app::pageRun->RunPageLine(line ? line : "") : "error: the game is not running\n";
  return answer.c_str();
}

// Where a point of the game's screen (as the dump gives) shows in the page's canvas, in CSS
// pixels from its top-left corner: "[x,y]".
extern "C" EMSCRIPTEN_KEEPALIVE const char* tinker_anvil_page_point(float x, float y) {
  static std::string answer;
  answer = app::pageRun ? app::pageRun->PagePoint(x, y) : "null";
  return answer.c_str();
}

// The page's env(safe-area-inset-*) as fractions of the canvas's CSS width (right, left) and
// height (top, bottom); platform/web/index.html sends them at the start and on every resize.
extern "C" EMSCRIPTEN_KEEPALIVE void tinker_anvil_set_safe_area(float top, float right, float bottom, float left) {
  app::SetPlatformSafeFractions({top, right, bottom, left});
}

// When the first frame was drawn (the page's clock, milliseconds from navigation) and what
// the recent frames cost, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tinker_anvil_frame_times() {
  static std::string answer;
  answer = app::pageRun ? app::pageRun->frameTimes.SummaryJson() : "{}";
  return answer.c_str();
}
#endif
