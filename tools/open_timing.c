// Times a real menu click from outside the program: the keys given open the menus down to
// the entry to choose, the pointer goes onto that (highlighted) entry, and after a quiet
// moment one left click is sent. Every drawing on the screen after the click is watched
// (X Damage on the root window); the result is the time from the button's release to the
// last drawing before the screen has been quiet for `--quiet` ms (the settled page).
//
//   open_timing [--quiet MS] KEY...     prints "settled_ms <t>" (or "no_entry" / "no_change")
//
// KEYs are X key names (F10, Down, Right, Return ...); "+" joins a modifier (Alt+f).
// Built and run by tools/open_timing.sh; the X test and damage libraries are taken at run time.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

// The few calls of libXtst and libXdamage used here (their headers are not needed).
typedef XID Damage;
int XTestFakeKeyEvent(Display*, unsigned int, Bool, unsigned long);
int XTestFakeButtonEvent(Display*, unsigned int, Bool, unsigned long);
int XTestFakeMotionEvent(Display*, int, int, int, unsigned long);
Bool XDamageQueryExtension(Display*, int*, int*);
Status XDamageQueryVersion(Display*, int*, int*);
Damage XDamageCreate(Display*, Drawable, int);
enum { kDamageRawRectangles = 0, kDamageNotify = 0 };

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void Sleep(int ms) {
  usleep(ms * 1000);
}

// Drains the damage events that are there now; returns the time the last one was read, or 0.
static double Drain(Display* d, int damageEvent) {
  double last = 0;
  while (XPending(d)) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == damageEvent + kDamageNotify) last = Now();
  }
  return last;
}

static void Key(Display* d, const char* chord) {
  char buf[64];
  snprintf(buf, sizeof buf, "%s", chord);
  char* plus = strchr(buf, '+');
  KeyCode mod = 0;
  char* name = buf;
  if (plus) {
    *plus = 0;
    mod = XKeysymToKeycode(d, XStringToKeysym(strcmp(buf, "Alt") == 0 ? "Alt_L" : buf));
    name = plus + 1;
  }
  KeyCode k = XKeysymToKeycode(d, XStringToKeysym(name));
  if (!k) {
    fprintf(stderr, "unknown key %s\n", chord);
    exit(2);
  }
  if (mod) XTestFakeKeyEvent(d, mod, True, 0);
  XTestFakeKeyEvent(d, k, True, 0);
  XTestFakeKeyEvent(d, k, False, 0);
  if (mod) XTestFakeKeyEvent(d, mod, False, 0);
  XSync(d, False);
}

// The entry the keys highlighted: the highlight furthest right on the screen is that of the
// last opened menu. Returns 0 when no highlight is seen.
static int FindEntry(Display* d, Window root, int w, int h, int* x, int* y) {
  XImage* img = XGetImage(d, root, 0, 0, w, h, AllPlanes, ZPixmap);
  if (!img) return 0;
  const unsigned long highlight = 0x308cc6;  // the Fusion style's selection colour
  int right = -1, top = -1, bottom = -1;
  for (int yy = 0; yy < h; ++yy)
    for (int xx = w - 1; xx > right; --xx)
      if ((XGetPixel(img, xx, yy) & 0xffffff) == highlight) {
        right = xx;
        break;
      }
  if (right >= 0)
    for (int yy = 0; yy < h; ++yy)
      if ((XGetPixel(img, right - 2, yy) & 0xffffff) == highlight) {
        if (top < 0) top = yy;
        bottom = yy;
      }
  XDestroyImage(img);
  if (top < 0) return 0;
  *x = right - 12;
  *y = (top + bottom) / 2;
  return 1;
}

int main(int argc, char** argv) {
  int quiet = 300, first = 1;
  if (argc > 2 && strcmp(argv[1], "--quiet") == 0) {
    quiet = atoi(argv[2]);
    first = 3;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "no display\n");
    return 2;
  }
  int damageEvent, damageError, major = 1, minor = 1;
  if (!XDamageQueryExtension(d, &damageEvent, &damageError) || !XDamageQueryVersion(d, &major, &minor)) {
    fprintf(stderr, "no damage extension\n");
    return 2;
  }
  const Window root = DefaultRootWindow(d);
  const int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));

  for (int i = first; i < argc; ++i) {
    Key(d, argv[i]);
    Sleep(120);
  }
  Sleep(300);
  int x, y;
  if (!FindEntry(d, root, w, h, &x, &y)) {
    puts("no_entry");
    return 1;
  }
  XTestFakeMotionEvent(d, DefaultScreen(d), x, y, 0);
  XSync(d, False);
  Sleep(300);

  XDamageCreate(d, root, kDamageRawRectangles);
  XSync(d, False);
  Sleep(50);
  Drain(d, damageEvent);  // whatever the hover drew

  XTestFakeButtonEvent(d, 1, True, 0);
  XSync(d, False);
  Sleep(30);
  XTestFakeButtonEvent(d, 1, False, 0);
  XSync(d, False);
  const double clicked = Now();
  double last = 0;
  for (;;) {
    const double seen = Drain(d, damageEvent);
    if (seen) last = seen;
    const double now = Now();
    if (now - (last ? last : clicked) > quiet || now - clicked > 5000) break;
    Sleep(1);
  }
  if (!last) {
    puts("no_change");
    return 1;
  }
  printf("settled_ms %.1f\n", last - clicked);
  return 0;
}
