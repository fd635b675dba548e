/* The FreeType modules the browser build links: the game draws only TrueType fonts, with their
   own hinting or FreeType's auto-hinter, smoothed or one-bit. The drivers of other formats
   (CFF, Type 1, bitmap fonts, ...) would only make the page larger. */
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
FT_USE_MODULE(FT_Renderer_Class, ft_raster1_renderer_class)
