#pragma once
// How the page host gets its page objects: each page class registers a factory under its page
// type, from a registration function of its own library that the program calls once before the
// main window opens (no static initialisers, whose order across static libraries is unknown).
// A page type without a factory has no page: the host leaves its slot empty.
#include <functional>
#include <memory>

class CTreePage;

using TreePageFactory = std::function<std::unique_ptr<CTreePage>()>;

// Replaces an earlier factory of the same type; an empty factory removes it.
void RegisterTreePageFactory(int pageType, TreePageFactory factory);
bool HasTreePageFactory(int pageType);
// A new page object of the type (not yet created as a window), or null.
std::unique_ptr<CTreePage> MakeTreePage(int pageType);

void ClearTreePageFactoriesForTest();
