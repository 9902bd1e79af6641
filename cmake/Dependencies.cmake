find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-0.1)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
# In single precision a screw now and then slips through a floor a thousand times its size.
pkg_check_modules(BulletPackage REQUIRED IMPORTED_TARGET bullet-float64)
add_library(Bullet ALIAS PkgConfig::BulletPackage)

# These two ship no usable package description.
function(import_library target file)
  find_library(${target}_FILE ${file} REQUIRED)
  add_library(${target} INTERFACE IMPORTED)
  target_link_libraries(${target} INTERFACE ${${target}_FILE})
endfunction()
import_library(TinyGltf tinygltf)
import_library(Unistring unistring)
