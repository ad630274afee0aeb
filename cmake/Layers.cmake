# The layers of the library's folders: each folder sees itself and the
# folders below it, never one above or beside it. The build gives each folder
# a target whose include path holds only those folders, and the test command
# checks every include line against this table (cmake/CheckLayers.cmake).
#
#   core < platform < {config, language, system} < module
#   core < platform < controls < skin < windows < module
#   core < authoring (the skin tools' library; the engine never sees it)
#   skin, authoring < livereload (a skin author's live reload, in the library)
#   include/: the public headers, which include only each other
set(TORVA_LAYER_FOLDERS core authoring include platform config language system controls skin windows module
    livereload)
set(TORVA_BELOW_core "")
set(TORVA_BELOW_authoring core)
set(TORVA_BELOW_include "")
set(TORVA_BELOW_platform core include)
set(TORVA_BELOW_config platform core include)
set(TORVA_BELOW_language platform core include)
set(TORVA_BELOW_system platform core include)
set(TORVA_BELOW_controls platform core include)
set(TORVA_BELOW_skin controls platform core include)
set(TORVA_BELOW_windows skin controls platform core include)
set(TORVA_BELOW_module windows skin controls config language system platform core include)
set(TORVA_BELOW_livereload skin controls platform authoring core include)
