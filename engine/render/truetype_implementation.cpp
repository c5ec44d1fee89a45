// The one translation unit that holds stb_truetype's code; every other file
// includes the header for its declarations only.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
