// What a window test parses first: the widgets and QtTest.
#pragma once

#include "qt.h"

#include <QtTest>
