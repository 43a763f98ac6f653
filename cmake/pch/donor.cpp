// The one source of each precompiled-header target: the header is all it has
// to compile (cmake/Zel.cmake).
