# Extra link needs of the platform library.

# Pictures and text of the canvas: FreeType for text, libpng for writing
# PNG files (stb's reading code is compiled into
# platform/canvas/ImageFiles.cpp).
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
target_link_libraries(pxplatform PUBLIC Freetype::Freetype PNG::PNG)

# XML documents of the device descriptions and code templates: pugixml.
find_package(pugixml REQUIRED)
target_link_libraries(pxplatform PUBLIC pugixml::pugixml)

# Printable reports: cairo draws the pages (PDF and pictures), Pango lays
# out and breaks their text.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo cairo-pdf)
target_link_libraries(pxplatform PRIVATE PkgConfig::PANGOCAIRO)
