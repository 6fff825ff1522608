# Link addresses and advert identifiers. Change one with -D at configure time.
# An address without a scheme names a page that ships with the game, under assets/.
set(PLIMBARROW_DEVELOPER_PAGE "pages/about.html" CACHE STRING "The maker's page")
set(PLIMBARROW_PROMOTION_PAGE "pages/about.html" CACHE STRING "The page of the maker's other game")
set(PLIMBARROW_PRIVACY_PAGE "pages/privacy.html" CACHE STRING "The privacy policy")
set(PLIMBARROW_WALKTHROUGH_1 "pages/talvorick.html" CACHE STRING "The walkthrough of level 1")
set(PLIMBARROW_WALKTHROUGH_2 "pages/merrowfane.html" CACHE STRING "The walkthrough of level 2")
set(PLIMBARROW_WALKTHROUGH_3 "pages/ostrelly.html" CACHE STRING "The walkthrough of level 3")
set(PLIMBARROW_AD_APPLICATION "plimbarrow" CACHE STRING "The application's identifier at the advertising service")
set(PLIMBARROW_AD_BANNER "plimbarrow/banner" CACHE STRING "The banner unit's identifier")
set(PLIMBARROW_AD_INTERSTITIAL "plimbarrow/interstitial" CACHE STRING "The interstitial unit's identifier")
