#pragma once

// Both directions of BCD live in one header; this name stays for code that includes it.
#include "cat/bcd.h"
