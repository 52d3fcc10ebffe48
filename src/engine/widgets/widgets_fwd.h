// The widgets by name alone, for the headers of screens.
#pragma once

#include "engine/base/ref.h"

namespace ferro {

class Animation;
class Backdrop;
class Box;
class Button;
class Canvas;
class Group;
class Image;
class Layout;
class Object;
class ScrollView;
class Slider;
class Sparkles;
class Text;
class TextField;
class Toggle;

}  // namespace ferro
